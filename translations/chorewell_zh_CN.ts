<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>待办事项列表</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>iCalendar 文件 (*.ics);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>导出任务</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>导入任务</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>导入任务</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>无法导入 %1：%2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>导出任务...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>导入任务...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>文件大于 %1 GiB，超出了日历文件的上限</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>该行长于 %1 MiB，超出了日历文件单行的上限</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>文件在 END:%1 之前就结束了（BEGIN:%1 位于第 %2 行）</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>文件中没有日历（BEGIN:VCALENDAR）</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>该行含有 NUL 字节</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>文本不是 UTF-8 编码</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>这不是 iCalendar 行：%1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>日历应以 BEGIN:VCALENDAR 开头，而不是 %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>组件嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 没有对应的 BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 与第 %3 行的 BEGIN:%2 不匹配</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>无法读取 BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>BEGIN:VCALENDAR 和 END:VCALENDAR 之外有文本：%1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>无法读取此行：%1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 不是日历上的日期</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>无法读取从此处开始的 %1：%2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>在从此处开始的 VTODO 中，%1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法写入日历：%1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>（无标题）</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>已导出 %n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>添加 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>更新 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>跳过 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 0 skipped&quot;.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 250 unchanged, 0 skipped&quot;.</extracomment>
        <translation>%1，%2，%3，%4</translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>未更改 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; 不是重复规则（应为 FREQ=WEEKLY;BYDAY=WE 这样的 RRULE，或 daily、weekdays、&quot;every 3 days&quot;、&quot;every 2 weeks on mon,thu&quot; 这样的词语）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>&quot;%1&quot; 不是任务 ID（应为大于 0 的整数）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; 不是日期（应为 YYYY-MM-DD、today、tomorrow、yesterday、+N 或 -N）</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version 不接受参数</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>&quot;%1&quot; 不是 %2 的选项</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 需要两个参数</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 需要一个参数</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>%1 的参数过多：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>请输入标题</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from 只接受 due 或 done，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from 须与 --repeat 一起使用</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list 只接受 DAY、--past-due 或 --all 之一</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>&quot;%1&quot; 不是天数（应为大于 0 的整数）</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export 需要一个文件名，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import 需要一个文件名，或用 - 表示标准输入</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete 用于同步，不能用于 sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync 不接受参数（要进行设置，请用：sync --setup URL USER）</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup 需要 URL 和 USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL 中不能包含密码：密码从标准输入读取</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>&quot;%1&quot; 不是服务器地址（应为 http:// 或 https:// URL）</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup 需要用户名</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>用法：Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>不带命令时，显示主界面。带命令时，直接处理任务文件并输出结果；
不会打开任何窗口。</translation>
    </message>
    <message>
        <source>Commands:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         add a task (due today unless --due says otherwise); prints its id
  list [DAY | --past-due | --all] [--json]
                         list the tasks due on DAY (default: today), every past-due task with the
                         days it is late, or every task
  show ID [--json]       show one task whole
  done ID                mark the task complete; a repeating task stays complete on its day and
                         moves on to its next time
  undone ID              mark the task incomplete (also takes away special)
  special ID             mark the task special
  delete ID              delete the task
  move ID DAY            make the task due on DAY
  procrastinate ID N     make the task due N days after its own due day
  repeat ID RULE|never   make the task repeat by RULE, or stop it repeating
  skip ID                move a repeating task on to its next time without completing it
  export FILE | -        write every task to an iCalendar file (- for standard output)
  import FILE | -        add or update tasks from the VTODOs of an iCalendar file (- for standard
                         input); prints &quot;N added, M updated, K skipped&quot;
  sync                   send this file&apos;s changes to the task list on the server and fetch its
                         changes; prints &quot;N sent, M received, K conflicts&quot;
  sync --allow-mass-delete  the same, also when the server lost most of the synced tasks (without
                         it, such a sync deletes none of them here and says so)
  sync --setup URL USER  find the task list at the server&apos;s address URL for USER and keep them for
                         sync; the password is read from standard input and kept in the desktop&apos;s
                         secret service
  --help                 show this text
  --version              show the version</source>
        <extracomment>The commands in --help. Translate &quot;Commands:&quot; and the descriptions (the right column, which starts at column 26); keep the command names, the option names and the words in capitals (TITLE, DAY, ID, FILE, RULE, URL, USER) in English, and the quoted reports as the program prints them in your language.</extracomment>
        <translation>命令：
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         添加任务（除非用 --due 另行指定，否则今天到期）；输出其 ID
  list [DAY | --past-due | --all] [--json]
                         列出 DAY（默认：今天）到期的任务、所有逾期任务及其
                         逾期天数，或所有任务
  show ID [--json]       显示一个任务的全部内容
  done ID                将任务标记为完成；重复任务会在原日期保持已完成状态，
                         并移到下一次
  undone ID              将任务标记为未完成（同时取消特别标记）
  special ID             将任务标记为特别
  delete ID              删除任务
  move ID DAY            将任务改为 DAY 到期
  procrastinate ID N     将任务改为在其原到期日 N 天后到期
  repeat ID RULE|never   让任务按 RULE 重复，或停止重复
  skip ID                将重复任务移到下一次，而不标记为完成
  export FILE | -        将所有任务写入 iCalendar 文件（- 表示标准输出）
  import FILE | -        根据 iCalendar 文件中的 VTODO 添加或更新任务（- 表示
                         标准输入）；输出“添加 N 个，更新 M 个，跳过 K 个”
  sync                   将此文件的更改发送到服务器上的任务列表，并获取服务器上的
                         更改；输出“发送 N 个，接收 M 个，冲突 K 个”
  sync --allow-mass-delete  同上，但在服务器丢失了大部分已同步任务时
                         也进行同步（不加此选项时，这样的同步不会删除本地的任何
                         任务，并会给出提示）
  sync --setup URL USER  在服务器地址 URL 上为 USER 查找任务列表并保存以供同步；
                         密码从标准输入读取，并保存在桌面的机密服务中
  --help                 显示此文本
  --version              显示版本</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY 为 YYYY-MM-DD、today、tomorrow、yesterday、+N 或 -N（从今天起 N 天）。
ID 是 add 输出、list 显示的编号。以 &quot;-&quot; 开头的 TITLE 前面要加 --。</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json 输出一个对象数组，每个对象包含 id、title、description、due（YYYY-MM-DD）、status
（&quot;incomplete&quot;、&quot;complete&quot; 或 &quot;special&quot;）、daysLate（任务未逾期时为 0）、repeat（任务的
RRULE，或 null）和 repeatFrom（&quot;due&quot; 或 &quot;done&quot;，或 null）。</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE 是 iCalendar RRULE 值（FREQ=WEEKLY;BYDAY=WE）或以下词语：daily、weekly、monthly、yearly、
weekdays、&quot;every 3 days&quot;、&quot;every 2 weeks on mon,thu&quot;、&quot;every month on day 15&quot;、
&quot;every month on the last friday&quot;。任务从其到期日起重复（固定日程：在其日期和今天中较晚者
之后的第一次），除非用 --repeat-from done 指定从完成之日起计算。</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>导入会读取每个 VTODO：SUMMARY 为标题，DESCRIPTION 为描述，
日期取 DUE（没有则取 DTSTART，再没有则取今天），STATUS:COMPLETED 使任务为已完成，
否则 PRIORITY 为 1 到 4 时使任务为特别。其他组件（事件、日志）计为跳过。
UID 属于已有任务（从此处导出的或以前导入的）的 VTODO 会更新该任务。
无法读取的文件不会造成任何更改，错误信息会指出出错的行。
UID 保存在任务文件旁边的 Chorewell.sync 中。</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>同步使用 CalDAV 服务器（Nextcloud、Radicale、Fastmail、iCloud 等）。URL 可以是服务器地址，
也可以是任务列表本身的地址。服务器上有多个任务列表时，sync --setup 会将它们列出并以状态 1
结束：请用要使用的列表的地址再次运行。
未加密的 http 只能用于本机（localhost、127.0.0.1、::1）；其他情况请使用 https，
或在主界面的“工具 &gt; 同步设置...”中接受未加密的 http。
主界面也使用同样的设置，并且会每隔 15 分钟（按其中的设置）自动同步。</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>退出状态：0 成功，1 操作失败（原因输出到标准错误），2 用法错误。</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>特别</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>未完成</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>到期日：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>逾期天数：</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>重复：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>不存在 ID 为 %1 的任务。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>此程序无法同步。</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>任务 %1 不会再重复。</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>无法导入标准输入：%1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>无法导入 %1：%2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
请尝试执行 &quot;Chorewell --help&quot; 获取更多信息。
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: 无法写入标准输出：%1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>%1 的密码: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>发往 %1 的未加密 http 会以明文发送密码和任务：请使用 https 地址，或在主界面的“工具 &gt; 同步设置...”中为此服务器接受未加密的 http。
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>标准输入中没有提供密码。
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>在 %1 未找到任务列表。
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>已设置与 %1 上的任务列表同步。
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>已设置与 %2 上的任务列表“%1”同步。
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  （逾期 %n 天）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>任务 %1 无法推迟 %n 天。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>已导出 %n 个任务
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>无法启动 chorewell-sync（%1）：%2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync 只运行 &quot;Chorewell sync&quot;；请参阅 &quot;Chorewell --help&quot;。
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 上有 %n 个任务列表。请使用要同步的列表的地址再次运行 &quot;Chorewell sync --setup URL USER&quot;：
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>应答不是 WebDAV multistatus</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>查找任务...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>主界面</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>主界面由若干部分组成。下面列出了主界面上的各个项目，并简要说明每一项的用途和用法。</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>任务列表：主界面左侧的大片白色区域列出某一天的全部任务。每个任务按状态以颜色区分：红色图标表示尚未完成的任务，绿色图标表示已完成的任务，黄色图标表示已标记为特别且尚未完成的任务。单击任务可在详细信息框中查看其备注。右键单击任务可进行更多操作，例如将其标记为完成或为其指定新日期。</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>日期下拉框：此框决定任务列表中显示哪一天的任务。要更改日期，请单击框右端的小向下箭头，然后在弹出的日历中选择日期。</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>导航按钮：这些按钮每次前后移动一天。“前一天”按钮（左箭头）后退一天，“后一天”按钮（右箭头）前进一天，“今天”按钮（标有“今”的按钮）返回今天的任务。</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>“新建”按钮：使用此按钮创建新任务。</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>详细信息框：此区域显示所选任务的标题和备注。要修改它们，请直接在框中编辑标题或备注，然后单击“更新”按钮。</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>“逾期”按钮：仅当有一个或多个任务已逾期且未标记为完成时，才显示此按钮。单击它可查看所有已过任务日期且未完成的任务的列表。</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>创建任务</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>要创建新任务，请单击主界面上的“新建”按钮。随后会打开一个新窗口，要求输入任务的到期日、标题和描述。勾选“标记为特别”选项可使任务显示黄色图标而不是红色图标，从而在其他任务中突出显示。全部输入完毕后，单击“保存”按钮。</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>更改状态</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>要将任务标记为完成或更改其状态，请在任务列表中找到该任务并右键单击它。在弹出的菜单中，可以将任务标记为完成、未完成或特别。</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>更改日期</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>在任务列表中找到该任务并右键单击它。弹出的菜单提供了几种为任务指定新日期的方式。</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>设为今天到期：无论任务原来是哪天，都将其改为今天到期。</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>设为明天到期：无论任务原来是哪天，都将其改为明天到期。</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>推迟：将任务推迟 1 到 7 天，从任务自己的日期而不是从今天算起。例如，某任务 3 天前就已到期，推迟 1 天后它仍逾期 2 天；推迟 3 天则使其今天到期。</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>选择到期日：打开一个新窗口，在其中从下拉日历中选择新日期。</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>逾期任务窗口</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>当有一个或多个任务已过到期日而未完成时，主界面上会显示红色的“逾期”按钮。单击它可打开逾期任务窗口，其中列出所有已逾期且未完成的任务。在该列表中右键单击任务可进行更多操作。</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>自动启动选项</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>要启用或禁用自动启动，请单击主界面上的“工具”菜单，然后选择“自动启动选项”。程序会询问您是否要在登录桌面时自动启动 Chorewell。回答“是”即启用自动启动：Chorewell 会在桌面的自动启动文件夹中放入一个启动项，此后每次登录时都会启动。回答“否”即禁用：该启动项会被删除，Chorewell 不再自行启动。</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>隐藏与退出</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Chorewell 启动后，会在系统托盘中放置一个图标。在本系统中，系统托盘就是桌面面板上的通知区域，该图标会一直留在那里，直到 Chorewell 退出。单击主界面标题栏中的关闭按钮（X），或从“文件”菜单中选择“隐藏”，都会关闭主界面，但 Chorewell 仍在通知区域中运行。双击托盘图标可再次显示主界面（在通知区域只传递单击的桌面上，单击一次即可）；在没有通知区域的桌面上，再次启动 Chorewell 即可重新显示主界面。要完全退出程序，请从主界面的“文件”菜单中选择“退出”，或右键单击托盘图标并选择“退出”。</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>您在详细信息框中输入的内容都会保留。在标题框中按 Enter 键或单击“更新”可立即保存。如果您未保存就离开了该任务（切换到其他任务或其他日期、隐藏、退出，或对其他任务执行命令），Chorewell 会替您保存。</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>每个任务都必须有标题：空标题不会被保存，Chorewell 会给出提示，您输入的文字仍保留在框中。未选择任务时，详细信息框显示为灰色。</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>以这种方式保存的更改，可以像其他更改一样用撤销（Ctrl+Z）撤回。</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>处理多个任务</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>在任务列表和逾期任务窗口中，可以一次选择多个任务：按住 Shift 键单击（或按方向键）可选择一个范围，按住 Ctrl 键单击可添加或移除单个任务，按 Ctrl+A 可全部选中。</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>此时右键菜单中的命令会作用于所有选中的任务：标记、删除（Chorewell 只对全部任务询问一次）或指定新日期。这样的一条命令在撤销时算作一步。</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>执行命令后会选中列表中的下一个任务，因此反复按空格键即可逐个标记任务。</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>重复任务</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>像每周三倒垃圾这样会反复出现的家务，只需输入一次。右键单击该任务并选择“重复...”（或在创建任务时在“重复”下选择）：可以每隔若干天、周、月或年重复，可以在选定的星期几、每月的某一天，或者比如每月的最后一个星期五重复，也可以每个工作日重复；结束方式可以是永不结束、重复一定次数后结束或在某一天结束。重复任务的标题后会显示一个循环箭头，详细信息框会说明它如何重复。</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>从到期日算起时，任务按固定的日程重复。从完成时算起时，下一次是在您完成任务那天之后相应的天数（或周数、月数、年数）：比如“上次浇花 3 天后再浇花”。</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>将重复任务标记为完成后，它会在原来的日期保持已完成状态，并以未完成状态出现在下一个日期。未完成期间错过的次数不会累积：它会出现在日程中今天之后的第一天。“跳过本次”会将其移到那一天而不标记为完成。以上每项操作在撤销时都算作一步。</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>重复任务在导出的文件中和同步服务器上都会保留其日程，在其他程序中设置的日程也会随任务一起带过来。如果某个日程比“重复”窗口所能显示的更复杂，该窗口会用文字描述它，并保持不变，直到您选择其他设置。</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>撤销和重做</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>对任务的每一项更改都可以撤回：从“编辑”菜单中选择“撤销”或按 Ctrl+Z。“重做”（Ctrl+Shift+Z 或 Ctrl+Y）会再次执行该更改。菜单项会写出它将撤销的更改，例如“撤销‘标记为完成’”。</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>主界面、逾期任务窗口和“查找任务”窗口共用同一个历史记录。如果某个任务此后已在别处（被其他程序或同步）更改，就不会越过较新的更改撤销那一步，而是由 Chorewell 告知您。</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>查找任务</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>从“工具”菜单中选择“查找任务...”或按 Ctrl+F，可搜索所有日期的任务。随着您的输入，列表会显示标题或描述中包含所输入词语的所有任务；不区分大小写和重音符号，因此输入“cafe”也能找到“Café”。</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>在列表中双击某个任务，或选中后按 Enter 键，即可在主界面上该任务所在的日期显示它。</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>使用键盘</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Chorewell 中的所有操作都无需鼠标即可完成。在主界面上：Ctrl+N 添加任务，空格键将选中的任务标记为完成（或重新标记为未完成），Delete 删除任务，菜单键或 Shift+F10 打开其菜单，Alt+Left 和 Alt+Right 转到前一天和后一天，Alt+Home 转到今天。</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z 撤销，Ctrl+Shift+Z 或 Ctrl+Y 重做，Ctrl+F 查找任务，F1 显示本帮助，F10 打开菜单，Escape 隐藏主界面，Ctrl+Q 退出。Escape 还可以关闭本帮助窗口和各个对话框。</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>导出和导入</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>“工具”菜单中的“导出任务...”会将您的全部任务写入一个 iCalendar 文件（.ics），日历和待办事项程序都能读取这种文件。“导入任务...”读取这样的文件：来自 Chorewell 的任务会被更新，其他任务则会被添加。一次导入在撤销时算作一步。</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell 可以让您的任务与 CalDAV 服务器（Nextcloud、Radicale、Fastmail、iCloud 等）保持同步。从“工具”菜单中选择“同步设置...”，输入服务器地址、用户名和密码，Chorewell 就会在服务器上找到您的任务列表。密码保存在桌面的密码库中，绝不会保存在文件里。</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>此后，Chorewell 会在启动后不久、每隔 15 分钟（或按您设置的间隔）、每次更改后几秒钟，以及每当您选择“立即同步”时进行同步。</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>在“工具”菜单中勾选“提醒到期任务”后，Chorewell 每天会通过桌面通知告诉您一次哪些任务已到期、哪些任务已逾期。单击通知中的“显示任务”按钮可打开主界面。</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>在终端中，Chorewell 命令可以处理同样的任务，例如 &apos;Chorewell add &quot;给植物浇水&quot; --due tomorrow&apos;、&apos;Chorewell list&apos;、&apos;Chorewell done 12&apos;、&apos;Chorewell export tasks.ics&apos; 和 &apos;Chorewell sync&apos;。&apos;Chorewell --help&apos; 会列出所有命令，&apos;man Chorewell&apos; 会详细解释它们。</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>卸载程序</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell 无法启动 CWL：%1/CWL 不存在或不是程序。</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell 无法启动 CWL：%1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell 无法启动 CWL（%1）：%2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL 在就绪之前就已结束（%1）。%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell 无法连接到 CWL：没有 D-Bus 会话总线。
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell 无法连接到 CWL。
%1：%2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell 无法连接到 CWL。
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>今天</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>任务</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>所显示日期到期的任务</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>描述</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>保存标题和描述</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>显示任务</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>显示逾期任务</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>提醒到期任务</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>今天有 %n 个任务到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n 个逾期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n 个任务逾期</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>第一个</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between listed days</comment>
        <extracomment>Between the weekdays of a list, as in &quot;Monday, Tuesday and Friday&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of weekdays, as in &quot;Monday, Tuesday and Friday&quot;: %1 is all but the last, %2 the last.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1的%2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1的最后一天</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1的 %2 日</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1的%2%3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1（从完成时算起）</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1，直到 %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>每天</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>每 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>每周</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>每 %n 周</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>每月</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>每 %n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>每年</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>每 %n 年</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>，仅限本次</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>，还有 %n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>机密服务拒绝访问</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>此桌面上没有可用的机密服务（org.freedesktop.secrets）</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>无法连接到机密服务</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>密码未能保存：%1。</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>无法读取密码：%1。</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>无法删除密码：%1。</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>无法注册程序路径：%1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>无法创建 %1 所在的文件夹</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>安装场景无效。

如果您正尝试从 CD 或其他写保护的驱动器执行安装，请将安装包移到计算机的根文件夹，通常是 C:\

如果安装包已在本地驱动器上，请确认计算机管理员已授予您创建、编辑和删除文件的权限，以及安装程序和注册 .dll 与 .ocx 文件的权限</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey 安装程序</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>特别</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>未完成</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1，重复：%2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>错误：
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>任务数据库不是 SQLite 数据库。</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>溢出：计数器 %1 已达到最大值。</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>错误：
到期日不是有效的日期。</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>任务 %1 不是重复任务。</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>到期日不是有效的日期。</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>另一个程序正在写入任务文件；请重试。</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>未安装 SQLite 数据库驱动。</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>无法打开任务数据库 %1：%2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>不能在事务中再次打开任务数据库 %1。</translation>
    </message>
</context>
<context>
    <name>SyncReports</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A sync&apos;s report: &quot;3 sent, 1 received, 0 conflicts&quot;.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>发送 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>接收 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>冲突 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>无法打开同步状态文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>标记为特别</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>取消特别标记</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>错误：
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>跳过本次</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>重复</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>新建任务</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>推迟 %n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell 未安装在 %1 中：那里没有安装日志“%2”。没有删除任何内容。</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>%1 中的安装日志描述的不是此文件夹，因此不可信。没有删除任何内容。</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>同时删除任务数据库吗？

%1

其中保存着您的所有任务。要保留它，请回答“否”。</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell 已删除。您的任务数据库保留在 %1 中；以后要删除它，请在那里运行卸载程序。</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell 已删除。</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

安装日志中的以下条目位于安装位置之外，未作处理：
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>卸载 Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>卸载程序已停止：%1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>“%1”不是服务器地址。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>“%1”不是 http 或 https 地址。</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell 不会以未加密方式向 %1 发送您的用户名和密码：请使用 https 地址，或在“同步设置”中为此服务器接受未加密的 http。</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell 未发送 %1 %2：其 %3 标头含有换行符。</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 发来的应答大于 %2 MiB，超出了 Chorewell 读取的上限。</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 未在 %2 内完成应答。</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>%1 的证书不受信任（%2），因此 Chorewell 没有连接到它。</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 未及时应答。</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>无法连接到 %1：%2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>%1 拒绝了该用户名或密码。</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 拒绝访问 %2（403 Forbidden）：该用户名或密码无权访问它。</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 在 %3 %4 上失败（%2）；请稍后重试。</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 对 %3 %4 的应答为 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>已重新开始查找任务列表。</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 发来的应答无法读取（%2）。</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 上没有此用户的任务列表。</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 没有发来 %2 的属性。</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>在 %1 未找到用于任务的日历服务器。</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>与 %1 的同步超过了 %2，已停止；下次同步将从中断处继续。</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>尚未设置同步：请先选择服务器和任务列表。</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 发来的应答无法读取（%2）。</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 发来的应答无法读取（没有同步令牌）。</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>无法读取 %2 上的任务 %1：其 ETag 不是实体标记。</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>无法读取 %2 上的任务 %1：%3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1（冲突）</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 一直拒绝对在此期间已在服务器上更改的任务进行更改；下次同步时会重试。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 上已没有 %n 个已同步任务中的 %2 个。为防服务器丢失了这些任务或选错了任务列表，Chorewell 未在本地删除其中任何一个：如要删除，请在“同步设置”中允许（或运行 &quot;Chorewell sync --allow-mass-delete&quot;）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell 无法连接到 CWL。
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>未逾期</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>逾期天数</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>查找任务</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>标题或描述中的词语</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>查找</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>找到的任务</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>未找到任务</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>找到 %n 个任务</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>此桌面没有通知区域：“隐藏”会将此窗口放入任务栏，Chorewell 会继续在后台运行，再次启动 Chorewell 即可恢复窗口。</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>任务数据库 %1 只能读取：无法保存新任务和对任务的更改。</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>前一天</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>今</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>新建</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>逾期</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>描述</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>重复</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>新建任务...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>工具</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>显示帮助</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>自动启动选项</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>新建任务弹出菜单</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>请输入标题</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>重复：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n 个逾期</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>是否要在登录桌面时自动启动 Chorewell？</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>已启用自动启动</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>已禁用自动启动</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>新到期日</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>无效的日期</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>到期日：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>描述</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>标记为特别</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>无效的日期</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>请输入标题</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>未完成</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>特别</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>逾期任务</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>逾期天数</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>重复：%1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1，重复：%2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>托盘弹出菜单</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>隐藏任务</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>显示任务</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>程序名称：</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>内部版本：</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey 网站：</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>问题、意见和技术支持：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>关于 %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>帮助主题：</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>只有 Setup 启动的数据访问测试才能设置检查窗口的标题。</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>ADO 测试：成功</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>定位文件夹</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>安装文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>接受文件夹</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>文件夹菜单</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>安装程序由 Vantrey Software 提供</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>本向导将引导您完成安装。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>继续 &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>即将安装 %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>无法注册所需的文件。
（%1）</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup 无法检查此计算机：%1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>最终用户许可</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>继续之前，请阅读许可协议...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>我已阅读并接受许可协议的全部条款。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>继续 &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>接受许可。</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>继续此安装，或者安装、复制或以其他方式使用本软件，即表示您同意受本许可全部条款的约束。如果您不同意这些条款，请立即取消安装，并且不要使用本软件。</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>您可以在一台计算机上安装并使用本软件的一个副本。以下限制适用于每一个副本：</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>除非适用法律明确允许，否则您不得对本软件进行逆向工程、反编译或反汇编。</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>您不得修改、出租、租赁或出借本软件，也不得基于本软件创作衍生作品。</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>许可条款</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>本许可条款规范您对 %1 的使用</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. 许可授予。</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 授予您一项非独占、不可转让的许可，允许您在一台计算机上使用本软件的一个副本。“使用”是指存储、加载、安装和运行本软件。</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. 所有权。</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>本软件归 %1 所有并受其版权保护。您的许可并不赋予您对本软件的任何权属或所有权，也不构成对本软件任何权利的出售。</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. 复制和改编。</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>您只能为存档目的制作本软件的一个副本。每个副本都必须带有 %1 的版权声明。除此之外，您不得复制或改编本软件。</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. 禁止反汇编。</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>未经 %1 事先书面同意，您不得反汇编或反编译本软件。</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. 转让。</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>您转让本软件时，您的许可即告终止。您只能连同本条款一起转让本软件，转让后不得保留任何副本，并且须经 %1 书面同意。</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. 终止。</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>如果您未能遵守本许可的任何条款，%1 可以终止本许可。许可终止时，您必须销毁本软件及其所有副本。</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. 出口要求。</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>您不得违反适用于本软件的出口法律和规定，出口或再出口本软件或其任何副本。</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>完成...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>安装完成</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>缺少必需的组件</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>要使此程序正常运行，您的计算机必须安装 Microsoft MDAC 2.5 或更高版本。这是 Microsoft 提供的免费组件。宽带用户通常可以在 2 分钟内下载所需的文件，拨号连接则可能需要长达 20 分钟。</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>请做出选择</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>安装 MDAC 2.5   （推荐）</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>不安装 MDAC 继续安装，稍后手动安装 MDAC</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>中止安装</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>确定要中止整个安装吗？</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>不建议跳过 MDAC 的安装。此程序可能无法正常运行。

确定要跳过 MDAC 的安装吗？</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>请注意：
安装 MDAC 之后，您需要重新开始 %1 的安装。</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>安装文件夹</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>添加到开始菜单</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>仅限当前用户</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>不添加到开始菜单</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>创建桌面图标</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>不创建桌面图标</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>继续 &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>请选择安装文件夹</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>无法创建文件夹 %1。
请选择其他文件夹</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>无法写入文件夹 %1。
请选择其他文件夹</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>ADO 测试</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>正在检查 ADO 组件...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey 安装程序</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>正在创建文件夹...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>正在注册 DLL...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>正在验证文件...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>正在创建图标...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>正在写入安装日志...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>正在清理...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup 在“%1”处停止：以下内容无法就位：

%2

Chorewell 未完整安装，也未启动。</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>尚未设置同步：请在“工具 &gt; 同步设置...”中选择服务器和任务列表，或运行 &quot;Chorewell sync --setup URL USER&quot;。</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>此任务文件的另一次同步正在进行；已跳过本次同步。</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>机密服务中没有存储 %1 的密码：请在“工具 &gt; 同步设置...”中输入，或再次运行 &quot;Chorewell sync --setup&quot;。</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>同步设置</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>查找任务列表</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>仅手动</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>同步间隔</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>上次同步</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>服务器地址(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>任务列表(&amp;T)：</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>同步间隔(&amp;E)：</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>上次同步：</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>正在同步...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>从未</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1：失败：%2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>请输入服务器地址，例如 https://dav.example.org/。</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>请在各自的输入框中输入用户名和密码，不要写在地址中。</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 是未加密的 http 地址：您的用户名、密码和任务将以明文在网络上传输，他人可能读取。仍要使用吗？</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>请使用 https 地址以安全同步。</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>请先输入用户名和密码。</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>正在查找任务列表...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>服务器上没有此用户的任务列表。</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>找到一个任务列表。</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>请先查找任务列表并选择一个。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 未保存任何内容。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>同步设置...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>找到 %n 个任务列表：请选择要同步的列表。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

也要在本地删除这 %n 个任务吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>天</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>年</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>重复(&amp;R)：</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>从不</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>每</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>间隔</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>在</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>在到期日的同一日</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>指定日期：</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>月中的日期</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>指定星期：</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>第一个</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>第几周</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>结束(&amp;E)：</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>从不</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>达到次数</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>于日期</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> 次</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>次数</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>最后一天</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>起算自(&amp;C)：</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>完成之日</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>按其他程序的设置</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>弹出菜单</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>标记为特别</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>取消特别标记</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>设为今天到期</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>设为明天到期</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>选择到期日...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>选择到期日</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>重复...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>跳过本次</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>新到期日</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>删除这 %n 个任务吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>无法重做“%1”：任务在此之后已被更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>无法撤销“%1”：任务在此之后已被更改。</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>撤销“%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>重做“%1”</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>重复</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>仍在执行上一个请求</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>URL 格式错误</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>请求已取消</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>HTTP 状态 %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>类型不匹配</translation>
    </message>
</context>
</TS>
