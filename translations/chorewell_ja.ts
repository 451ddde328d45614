<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>ToDo リスト</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>iCalendar ファイル (*.ics);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>タスクのエクスポート</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>タスクのインポート</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>ファイル %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>ファイル %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>タスクのインポート</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 をインポートできません: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>タスクのエクスポート...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>タスクのインポート...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>ファイルがカレンダーファイルの上限である %1 GiB を超えています</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>行がカレンダーファイルの1行の上限である %1 MiB を超えています</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>END:%1 の前にファイルが終わっています (BEGIN:%1 は %2 行目にあります)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>ファイルにカレンダー (BEGIN:VCALENDAR) がありません</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>行に NUL バイトが含まれています</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>テキストが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>iCalendar の行ではありません: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>カレンダーは %1 ではなく BEGIN:VCALENDAR で始まる必要があります</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>コンポーネントの入れ子が %1 段を超えています</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>BEGIN のない END:%1 があります</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 が %3 行目の BEGIN:%2 と対応していません</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>BEGIN:%1 を読み込めません</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>BEGIN:VCALENDAR と END:VCALENDAR の外側にテキストがあります: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>この行を読み込めません: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 の %2 は暦上の日付ではありません</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>ここから始まる %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>ここから始まる VTODO で、%1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>カレンダーを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(タイトルなし)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n 件のタスクをエクスポートしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n 件追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n 件更新</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 件スキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 0 skipped&quot;.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 250 unchanged, 0 skipped&quot;.</extracomment>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n 件変更なし</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; は繰り返しのルールではありません (FREQ=WEEKLY;BYDAY=WE のような RRULE か、daily、weekdays、&quot;every 3 days&quot;、&quot;every 2 weeks on mon,thu&quot; のような語を指定してください)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>&quot;%1&quot; はタスク ID ではありません (1 以上の整数を指定してください)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; は日付ではありません (YYYY-MM-DD、today、tomorrow、yesterday、+N、-N のいずれかを指定してください)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version には引数を指定できません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 には値を指定できません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 が2回指定されています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>&quot;%1&quot; は %2 のオプションではありません</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 には引数が2つ必要です</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 には引数が必要です</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>%1 の引数が多すぎます: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>タイトルを入力してください</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from には &quot;%1&quot; ではなく due または done を指定してください</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from は --repeat と一緒に指定してください</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list には DAY、--past-due、--all のいずれか1つを指定してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>&quot;%1&quot; は日数ではありません (1 以上の整数を指定してください)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export にはファイル名、または標準出力を表す - が必要です</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import にはファイル名、または標準入力を表す - が必要です</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete は同期に使うもので、sync --setup には使えません</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync には引数を指定できません (設定するには: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup には URL と USER が必要です</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL にパスワードを含めることはできません: パスワードは標準入力から読み込みます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>&quot;%1&quot; はサーバーのアドレスではありません (http:// または https:// の URL を指定してください)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup にはユーザー名が必要です</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>使い方: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>コマンドを指定しないと、メイン画面を表示します。コマンドを指定すると、タスクファイルを直接
操作して結果を出力します。ウィンドウは開きません。</translation>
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
        <translation>コマンド:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         タスクを追加し (--due がなければ期限は今日)、その ID を出力します
  list [DAY | --past-due | --all] [--json]
                         DAY (既定: 今日) が期限のタスク、期限切れのすべてのタスクと
                         遅れている日数、またはすべてのタスクを一覧表示します
  show ID [--json]       1つのタスクをすべて表示します
  done ID                タスクを完了にします。繰り返しタスクは元の日に完了として残り、
                         次回に移ります
  undone ID              タスクを未完了にします (特別も解除します)
  special ID             タスクを特別にします
  delete ID              タスクを削除します
  move ID DAY            タスクの期限を DAY にします
  procrastinate ID N     タスクの期限を、元の期限の N 日後にします
  repeat ID RULE|never   タスクを RULE で繰り返すようにするか、繰り返しをやめます
  skip ID                繰り返しタスクを完了にせずに次回に移します
  export FILE | -        すべてのタスクを iCalendar ファイルに書き出します (- で標準出力)
  import FILE | -        iCalendar ファイルの VTODO からタスクを追加または更新します
                         (- で標準入力)。&quot;N 件追加、M 件更新、K 件スキップ&quot; と出力します
  sync                   このファイルの変更をサーバーのタスクリストに送り、サーバーの
                         変更を取得します。&quot;N 件送信、M 件受信、K 件競合&quot; と出力します
  sync --allow-mass-delete  同上。ただしサーバーで同期済みタスクの大半が消えたときも同期します
                         (なければ、そのような同期ではここのタスクを1つも削除せず、そう知らせます)
  sync --setup URL USER  サーバーのアドレス URL で USER のタスクリストを見つけ、同期用に
                         保存します。パスワードは標準入力から読み込み、デスクトップの
                         シークレットサービスに保管します
  --help                 このテキストを表示します
  --version              バージョンを表示します</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY は YYYY-MM-DD、today、tomorrow、yesterday、+N、-N (今日から N 日) のいずれかです。
ID は add が出力し list が表示する番号です。&quot;-&quot; で始まる TITLE の前には -- を付けてください。</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json は、id、title、description、due (YYYY-MM-DD)、status (&quot;incomplete&quot;、&quot;complete&quot;、
&quot;special&quot; のいずれか)、daysLate (タスクが期限切れでなければ 0)、repeat (タスクの RRULE か
null)、repeatFrom (&quot;due&quot; か &quot;done&quot;、または null) を持つオブジェクトの配列を出力します。</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE は iCalendar の RRULE の値 (FREQ=WEEKLY;BYDAY=WE) か、次の語です: daily、weekly、monthly、
yearly、weekdays、&quot;every 3 days&quot;、&quot;every 2 weeks on mon,thu&quot;、&quot;every month on day 15&quot;、
&quot;every month on the last friday&quot;。タスクは期限日から繰り返します (決まった予定で、その日と今日
のうち遅いほうより後の最初の回)。--repeat-from done を指定すると、完了した日から数えます。</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>インポートはすべての VTODO を読み込みます。SUMMARY がタイトル、DESCRIPTION が説明になり、日付は
DUE (なければ DTSTART、それもなければ今日) になります。STATUS:COMPLETED なら完了に、そうでなく
PRIORITY が 1〜4 なら特別になります。ほかのコンポーネント (予定、日誌) はスキップとして数えます。
UID が既存のタスク (ここからエクスポートしたもの、または以前にインポートしたもの) のものである
VTODO は、そのタスクを更新します。読み込めないファイルは何も変更せず、エラーでその行を示します。
UID はタスクファイルと同じ場所にある Chorewell.sync に保存されます。</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>同期には CalDAV サーバー (Nextcloud、Radicale、Fastmail、iCloud など) を使います。
URL はサーバーか、タスクリスト自体のアドレスです。タスクリストが複数あると、sync --setup は
それらを一覧表示して終了ステータス 1 で終わるので、使うリストのアドレスで再実行してください。
暗号化されない http はこのマシン (localhost、127.0.0.1、::1) にだけ使えます。ほかでは https を
使うか、メイン画面の ツール &gt; 同期の設定... で暗号化されない http を許可してください。メイン画面も
同じ設定を使い、15 分ごと (そこでの設定どおり) に自動で同期します。</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>終了ステータス: 0 成功、1 処理に失敗 (理由は標準エラー出力に表示)、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>特別</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>未完了</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>期限:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>遅れた日数:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>繰り返し:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>ID %1 のタスクはありません。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>ファイル %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>ファイル %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>このプログラムは同期できません。</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>タスク %1 にはもう次回がありません。</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>標準入力をインポートできません: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 をインポートできません: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
詳しくは &quot;Chorewell --help&quot; を実行してください。
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: 標準出力に書き込めませんでした: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>%1 のパスワード: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>%1 への暗号化されない http では、パスワードとタスクが暗号化されずに送られます: https のアドレスを使うか、メイン画面の ツール &gt; 同期の設定... でこのサーバーへの暗号化されない http を許可してください。
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>標準入力からパスワードが渡されませんでした。
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 にタスクリストが見つかりませんでした。
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>%1 のタスクリストとの同期を設定しました。
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>%2 のタスクリスト &quot;%1&quot; との同期を設定しました。
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n 日遅れ)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>タスク %1 は %n 日先送りできません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n 件のタスクをエクスポートしました
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>chorewell-sync を起動できませんでした (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync は &quot;Chorewell sync&quot; だけを実行します。&quot;Chorewell --help&quot; を参照してください。
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 にはタスクリストが %n 個あります。同期するリストのアドレスを指定して &quot;Chorewell sync --setup URL USER&quot; をもう一度実行してください:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>応答が WebDAV の multistatus ではありません</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>タスクの検索...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>メイン画面</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>メイン画面はいくつかの部分でできています。以下に、メイン画面にある項目の一覧と、それぞれの役割と使い方の簡単な説明を示します。</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>タスク一覧：メイン画面の左側にある大きな白い領域には、1日分のタスクがすべて表示されます。各タスクは状態によって色分けされています。赤いアイコンはまだ完了していないタスク、緑のアイコンは完了したタスク、黄色のアイコンは特別にしてあり、まだ完了していないタスクを表します。タスクをクリックすると、そのメモが詳細欄に表示されます。タスクを右クリックすると、完了にしたり新しい日付を設定したりといった、ほかの操作ができます。</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>日付ボックス：このボックスで、タスク一覧にどの日のタスクを表示するかを決めます。日を変えるには、ボックスの右端にある小さな下向き矢印をクリックし、開いたカレンダーから日付を選びます。</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>移動ボタン：これらのボタンで1日ずつ日を移動します。「前の日」ボタン（左矢印）は1日戻り、「次の日」ボタン（右矢印）は1日進み、「今日」ボタン（「今」と書かれたボタン）は今日のタスクに戻ります。</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>「新規追加」ボタン：新しいタスクを作成するときに使います。</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>詳細欄：選択したタスクのタイトルとメモが表示されます。変更するには、この欄でタイトルやメモを直接編集し、「更新」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>「期限切れ」ボタン：期限を過ぎても完了にされていないタスクが1つ以上あるときだけ表示されます。クリックすると、タスクの日付を過ぎていて完了していないタスクがすべて一覧表示されます。</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>タスクの作成</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>新しいタスクを作成するには、メイン画面の「新規追加」ボタンをクリックします。新しいウィンドウが開き、タスクの期限、タイトル、説明の入力を求められます。「特別にする」をオンにすると、タスクのアイコンが赤ではなく黄色になり、ほかのタスクより目立つようになります。すべて入力したら、「保存」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>状態の変更</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>タスクを完了にしたり、ほかの状態に変えたりするには、タスク一覧でそのタスクを探して右クリックします。表示されるポップアップメニューで、タスクを完了、未完了、特別のいずれかにできます。</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>日付の変更</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>タスク一覧でそのタスクを探して右クリックします。ポップアップメニューが表示され、タスクに新しい日付を設定するいくつかの方法を選べます。</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>期限を今日にする：それまでの日付にかかわらず、タスクの期限を今日にします。</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>期限を明日にする：それまでの日付にかかわらず、タスクの期限を明日にします。</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>先送り：タスクを1〜7日先に延ばします。日数は今日からではなく、タスク自身の日付から数えます。たとえば、期限が3日前だったタスクを1日先送りしても、まだ期限を2日過ぎたままです。3日先送りすると、期限が今日になります。</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>期限を選択：新しいウィンドウが開き、ドロップダウンカレンダーから新しい日付を選べます。</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>期限切れのタスク画面</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>期限を過ぎても完了していないタスクが1つ以上あると、メイン画面に赤い「期限切れ」ボタンが表示されます。これをクリックすると期限切れのタスク画面が開き、期限を過ぎて完了していないタスクがすべて一覧表示されます。この一覧でタスクを右クリックすると、ほかの操作ができます。</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>自動起動の設定</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>自動起動を有効または無効にするには、メイン画面の「ツール」メニューをクリックし、「自動起動の設定」を選びます。デスクトップにログインしたときに Chorewell を自動的に起動するかどうかを尋ねられます。「はい」と答えると自動起動が有効になります。Chorewell はデスクトップの自動起動フォルダーに起動用のエントリーを置き、それ以降はログインするたびに起動します。「いいえ」と答えると無効になります。エントリーは削除され、Chorewell はひとりでには起動しなくなります。</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>画面を隠す・終了する</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Chorewell を起動すると、システムトレイにアイコンが置かれます。このシステムでは、システムトレイとはデスクトップのパネルにある通知領域のことで、アイコンは Chorewell を終了するまでそこに残ります。メイン画面のタイトルバーにある閉じるボタン（X）をクリックするか、「ファイル」メニューの「隠す」を選ぶと、メイン画面は閉じますが、Chorewell は通知領域で動き続けます。メイン画面をもう一度表示するには、トレイアイコンをダブルクリックします（通知領域がシングルクリックしか伝えないデスクトップでは、1回クリックするだけで表示されます）。通知領域のないデスクトップでは、Chorewell をもう一度起動するとメイン画面が戻ります。プログラムを完全に終了するには、メイン画面の「ファイル」メニューから「終了」を選ぶか、トレイアイコンを右クリックして「終了」を選びます。</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>変更の保存</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>詳細欄に入力した内容は失われません。タイトル欄で Enter キーを押すか「更新」をクリックすると、すぐに保存されます。保存しないままタスクを離れたとき（別のタスクや別の日に移る、隠す、終了する、別のタスクにコマンドを実行する）は、Chorewell が代わりに保存します。</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>タスクにはタイトルが必要です。タイトルが空のときは保存されず、Chorewell がそのことを知らせます。入力した文字はボックスに残ります。タスクが選択されていないときは、詳細欄はグレー表示になります。</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>この方法で保存した変更も、ほかの変更と同じように「元に戻す」（Ctrl+Z）で取り消せます。</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>複数のタスクの操作</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>タスク一覧と期限切れのタスク画面では、複数のタスクを一度に選択できます。Shift キーを押しながらクリックする（または矢印キーを押す）と範囲を選択し、Ctrl キーを押しながらクリックするとタスクを1つずつ選択に加えたり外したりし、Ctrl+A を押すとすべてを選択します。</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>このとき、右クリックメニューのコマンドは選択したすべてのタスクに働きます。状態を変える、削除する（Chorewell はすべてについて一度だけ確認します）、新しい日付を設定する、といった操作です。このようなコマンドは「元に戻す」では1ステップになります。</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>コマンドを実行すると一覧の次のタスクが選択されるので、Space キーを繰り返し押すと、タスクを次々にマークできます。</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>繰り返しタスク</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>毎週水曜日にごみを出すといった繰り返しの家事は、一度入力するだけで済みます。タスクを右クリックして「繰り返し...」を選びます（または作成するときに「繰り返し」で選びます）。何日ごと、何週ごと、何か月ごと、何年ごとのほか、指定した曜日、月の特定の日、あるいはたとえば月の最終金曜日、または毎平日に繰り返せます。終わりは、なし、指定した回数の後、指定した日のいずれかです。繰り返しタスクにはタイトルの後ろに回転する矢印が付き、詳細欄にはどのように繰り返すかが表示されます。</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>期限日から数えると、タスクは決まった予定どおりに繰り返します。完了した日から数えると、次回は完了した日からその日数（または週・月・年数）の後になります。例：「最後に植物に水をやった3日後にまた水をやる」。</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>繰り返しタスクを完了にすると、そのタスクは元の日に完了として残り、次の日付に未完了のタスクとして戻ってきます。完了しないまま過ぎた回はたまっていきません。今日より後の、予定の最初の日に戻ってきます。「今回はスキップ」は、完了にせずにその日へ移します。これらはそれぞれ「元に戻す」では1ステップになります。</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>繰り返しタスクは、エクスポートしたファイルや同期サーバー上でも予定を保ちます。ほかのプログラムで作った予定も、そのタスクと一緒に取り込まれます。予定の内容が「繰り返し」ウィンドウで表せないほど複雑なときは、ウィンドウはそれを文章で表示し、別の設定を選ぶまでそのまま残します。</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>元に戻す・やり直す</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>タスクへの変更はすべて取り消せます。「編集」メニューから「元に戻す」を選ぶか、Ctrl+Z を押します。「やり直す」（Ctrl+Shift+Z または Ctrl+Y）は、その変更をもう一度行います。メニュー項目には、元に戻す変更の名前が表示されます。例：「完了にする」を元に戻す。</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>メイン画面、期限切れのタスク画面、「タスクの検索」ウィンドウは、1つの履歴を共有します。その後タスクがほかの場所で（ほかのプログラムや同期によって）変更されている場合、その新しい変更を上書きしてまで元に戻すことはしません。代わりに Chorewell がそのことを知らせます。</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>タスクの検索</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>「ツール」メニューから「タスクの検索...」を選ぶか Ctrl+F を押すと、すべての日のタスクを検索できます。入力するそばから、タイトルまたは説明に入力した語を含むタスクがすべて一覧に表示されます。大文字と小文字やアクセント記号は区別しないので、「cafe」で「Café」も見つかります。</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>一覧のタスクをダブルクリックするか、選択して Enter キーを押すと、そのタスクが自分の日付のメイン画面に表示されます。</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>キーボードの使用</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Chorewell のすべての操作はマウスなしで行えます。メイン画面では、Ctrl+N でタスクを追加、Space で選択したタスクを完了に（またはもう一度未完了に）、Delete で削除、メニューキーまたは Shift+F10 でそのメニューを開き、Alt+Left と Alt+Right で前の日と次の日に、Alt+Home で今日に移動します。</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z で元に戻す、Ctrl+Shift+Z または Ctrl+Y でやり直す、Ctrl+F でタスクの検索、F1 でこのヘルプの表示、F10 でメニューを開き、Escape でメイン画面を隠し、Ctrl+Q で終了します。Escape は、このヘルプウィンドウとダイアログも閉じます。</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>エクスポートとインポート</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>「ツール」メニューの「タスクのエクスポート...」は、すべてのタスクを iCalendar ファイル（.ics）に書き出します。このファイルはカレンダーや ToDo のプログラムで読み込めます。「タスクのインポート...」はそのようなファイルを読み込みます。Chorewell から書き出したタスクは更新され、それ以外のタスクは追加されます。インポートは「元に戻す」では1ステップになります。</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell は、CalDAV サーバー（Nextcloud、Radicale、Fastmail、iCloud など）とタスクを同期できます。「ツール」メニューから「同期の設定...」を選び、サーバーのアドレス、ユーザー名、パスワードを入力すると、Chorewell がそのサーバー上のタスクリストを見つけます。パスワードはファイルには保存されず、デスクトップのパスワード保管庫に保存されます。</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>その後 Chorewell は、起動して少ししたとき、15分ごと（または設定した間隔で）、変更のたびにその数秒後、そして「今すぐ同期」を選んだときに同期します。</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>「ツール」メニューの「期限のタスクを通知」にチェックを付けると、Chorewell は1日に1回、デスクトップの通知で、期限が来たタスクと期限切れのタスクを知らせます。通知の「タスクを表示」ボタンを押すと、メイン画面が開きます。</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>端末からは、Chorewell コマンドで同じタスクを操作できます。たとえば &apos;Chorewell add &quot;植物に水をやる&quot; --due tomorrow&apos;、&apos;Chorewell list&apos;、&apos;Chorewell done 12&apos;、&apos;Chorewell export tasks.ics&apos;、&apos;Chorewell sync&apos; などです。&apos;Chorewell --help&apos; はすべてのコマンドを一覧表示し、&apos;man Chorewell&apos; はそれらを説明します。</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が正しくありません</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>アンインストーラー</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell は CWL を起動できませんでした: %1/CWL がないか、プログラムではありません。</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell は CWL を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell は CWL を起動できませんでした (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL は準備が整う前に終了しました (%1)。%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell は CWL に接続できません: D-Bus セッションバスがありません。
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell は CWL に接続できませんでした。
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell は CWL に接続できませんでした。
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>今日</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>タスク</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>表示している日が期限のタスク</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>説明</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>タイトルと説明を保存します</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>タスクを表示</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>期限切れを表示</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>期限のタスクを通知</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>今日が期限のタスク %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>期限切れ %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>期限切れのタスク %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第4</translation>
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
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>毎週平日</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>最終</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1、月の最終日</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1、%2 日</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1、%2%3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 (完了した日から)</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1、%2 まで</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>毎日</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>%n 日ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>毎週</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>%n 週間ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>毎月</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>%n か月ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>毎年</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>%n 年ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>、今回のみ</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>、あと %n 回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>シークレットサービスがアクセスを拒否しました</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>このデスクトップではシークレットサービス (org.freedesktop.secrets) を利用できません</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>シークレットサービスに接続できませんでした</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>パスワードを保存できませんでした: %1。</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>パスワードを読み込めませんでした: %1。</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>パスワードを削除できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>プログラムのパスを登録できません: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 のフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>インストールの状況が正しくありません。

CD などの書き込み禁止のドライブからインストールしようとしている場合は、インストールパッケージをコンピューターのルートフォルダーに移動してください。通常は C:\ です。

パッケージがすでにローカルドライブにある場合は、ファイルの作成、編集、削除と、プログラムのインストール、.dll ファイルと .ocx ファイルの登録を行う権限が、コンピューターの管理者から与えられていることを確認してください</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey インストーラー</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>特別</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>未完了</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1、繰り返し: %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>エラー:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>タスクデータベースが SQLite データベースではありません。</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>オーバーフロー: カウンター %1 が最大値に達しました。</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>エラー:
期限が正しい日付ではありません。</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>タスク %1 は繰り返しタスクではありません。</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>期限が正しい日付ではありません。</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 はすでに存在します。</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>ほかのプログラムがタスクファイルに書き込んでいます。もう一度試してください。</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>SQLite データベースドライバーがインストールされていません。</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>タスクデータベース %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>トランザクションの中でタスクデータベース %1 をもう一度開くことはできません。</translation>
    </message>
</context>
<context>
    <name>SyncReports</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A sync&apos;s report: &quot;3 sent, 1 received, 0 conflicts&quot;.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n 件送信</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n 件受信</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n 件競合</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>同期状態ファイル %1 を開けませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>特別にする</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>特別を解除</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>エラー:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>今回はスキップ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>タスクの新規追加</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>%n 日先送り</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell は %1 にインストールされていません: そこにインストールログ &quot;%2&quot; がありません。何も削除していません。</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>%1 のインストールログはこのフォルダーのものではないため、信頼できません。何も削除していません。</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>タスクデータベースも削除しますか?

%1

すべてのタスクがここに保存されています。残しておくには「いいえ」と答えてください。</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell を削除しました。タスクデータベースは %1 に残してあります。後で削除するには、そこでアンインストーラーを実行してください。</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell を削除しました。</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

インストールログの次の項目はインストール先の外にあるため、そのままにしました:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Chorewell のアンインストール</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>アンインストーラーが停止しました: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>&quot;%1&quot; はサーバーのアドレスではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>&quot;%1&quot; は http または https のアドレスではありません。</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell は %1 にユーザー名とパスワードを暗号化せずに送ることはしません: https のアドレスを使うか、「同期の設定」でこのサーバーへの暗号化されない http を許可してください。</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell は %1 %2 を送信しませんでした: %3 ヘッダーに改行が含まれていました。</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 から、Chorewell が読み込める上限の %2 MiB を超える応答が送られてきました。</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 は %2 以内に応答を終えませんでした。</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>%1 の証明書は信頼されていない (%2) ため、Chorewell は接続しませんでした。</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 が時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>%1 に接続できませんでした: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>%1 がユーザー名またはパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 が %2 へのアクセスを拒否しました (403 Forbidden): このユーザー名またはパスワードではアクセスできません。</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 で %3 %4 が失敗しました (%2)。しばらくしてからもう一度試してください。</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 は %3 %4 に %2 と応答しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>タスクリストの検索をやり直しました。</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 から読み込めない応答が送られてきました (%2)。</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 にはこのユーザーのタスクリストがありません。</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 は %2 のプロパティを送ってきませんでした。</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>%1 にタスク用のカレンダーサーバーが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>%1 との同期が %2 を超えたため中止しました。次回の同期は中断したところから続けます。</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>同期が設定されていません: まずサーバーとタスクリストを選んでください。</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 から読み込めない応答が送られてきました (%2)。</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 から読み込めない応答が送られてきました (同期トークンがありません)。</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>%2 のタスク %1 を読み込めませんでした: ETag がエンティティタグではありません。</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>%2 のタスク %1 を読み込めませんでした: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (競合)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 は、その間にサーバー側で変更されたタスクへの変更を拒否し続けました。次回の同期でもう一度試します。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
            <numerusform>%1 では、同期済みの %n 件のタスクのうち %2 件がなくなっています。サーバーがタスクを失ったか、タスクリストが間違っている場合に備えて、Chorewell はここでは1件も削除していません。削除するには、「同期の設定」で許可してください (または &quot;Chorewell sync --allow-mass-delete&quot; を実行してください)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell は CWL に接続できませんでした。
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>遅れなし</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>期限</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>遅れ日数</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>タスクの検索</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>タイトルまたは説明の語句</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>見つかったタスク</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>タスクが見つかりません</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n 件のタスクが見つかりました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>このデスクトップには通知領域がありません: 「隠す」を選ぶとこのウィンドウはタスクバーに入り、Chorewell はバックグラウンドで動き続けます。Chorewell をもう一度起動するとウィンドウが戻ります。</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>タスクデータベース %1 は読み取り専用です: 新しいタスクやタスクへの変更を保存できません。</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>前の日</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>今</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>新規追加</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>説明</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>タスクの新規追加...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>自動起動の設定</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Chorewell について</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>新しいタスクのポップアップ</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>タイトルを入力してください</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>繰り返し: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>期限切れ %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>デスクトップへのログイン時に Chorewell を自動的に起動しますか?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>自動起動を有効にしました</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>自動起動を無効にしました</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>新しい期限</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>日付が正しくありません</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>新しいタスク</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>期限:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>説明</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>特別にする</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>日付が正しくありません</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>タイトルを入力してください</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>未完了</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>特別</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>期限切れのタスク</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>期限</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>遅れ日数</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>繰り返し: %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1、繰り返し: %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>トレイのポップアップ</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>タスクを隠す</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>タスクを表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>情報...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>プログラム名:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>ビルドバージョン:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey の Web サイト:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>ご質問・ご意見・技術サポート:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 について...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>ヘルプのトピック:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>確認ウィンドウの見出しを設定できるのは、Setup が開始したデータアクセステストだけです。</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>ADO テスト: 成功</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>フォルダーの指定</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>インストール先フォルダー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>このフォルダーに決定</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>フォルダーメニュー</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Vantrey Software によるインストール</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>このウィザードがインストールを案内します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>続行 &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 をインストールします</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>必要なファイルを登録できません。
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup はこのコンピューターを確認できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>エンドユーザー使用許諾</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>続行する前に使用許諾契約書をお読みください...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>使用許諾契約書をすべて読み、そのすべての条項に同意します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>続行 &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>使用許諾への同意。</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>このインストールを続行するか、ソフトウェアをインストール、コピー、またはその他の方法で使用することにより、お客様はこの使用許諾のすべての条項に拘束されることに同意したものとみなされます。同意しない場合は、ただちにインストールをキャンセルし、ソフトウェアを使用しないでください。</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>ソフトウェアは、1 台のコンピューターに 1 部をインストールして使用できます。すべての複製には次の制限が適用されます:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>適用される法律で明示的に認められている場合を除き、ソフトウェアのリバースエンジニアリング、逆コンパイル、逆アセンブルを行ってはなりません。</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>ソフトウェアを改変、賃貸、リース、貸与してはならず、またソフトウェアの派生物を作成してはなりません。</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>使用許諾条件</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>この使用許諾条件は、お客様による %1 の使用に適用されます</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. 使用許諾の付与。</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 は、お客様に対し、ソフトウェア 1 部を 1 台のコンピューターで使用する非独占的かつ譲渡不能の権利を許諾します。「使用」とは、ソフトウェアを保存、読み込み、インストール、実行することをいいます。</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. 所有権。</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>ソフトウェアの所有権および著作権は %1 に帰属します。この使用許諾は、ソフトウェアに対する権原または所有権をお客様に与えるものではなく、ソフトウェアに関するいかなる権利の販売でもありません。</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. 複製と改変。</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>ソフトウェアは、保存の目的に限り 1 部複製できます。すべての複製には %1 の著作権表示を付けなければなりません。それ以外にソフトウェアを複製または改変してはなりません。</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. 逆アセンブルの禁止。</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>%1 の事前の書面による同意なしに、ソフトウェアを逆アセンブルまたは逆コンパイルしてはなりません。</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. 譲渡。</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>ソフトウェアを譲渡すると、お客様の使用許諾は終了します。ソフトウェアを譲渡できるのは、この条件と一緒に譲渡し、譲渡後に複製を一切手元に残さず、かつ %1 の書面による同意がある場合に限ります。</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. 解除。</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>お客様がこの使用許諾の条項のいずれかを守らない場合、%1 はこの使用許諾を終了させることができます。終了した場合、お客様はソフトウェアとそのすべての複製を破棄しなければなりません。</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. 輸出に関する要件。</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>ソフトウェアまたはその複製を、それに適用される輸出に関する法令や規則に違反して輸出または再輸出してはなりません。</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>完了...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>インストールが完了しました</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>必要なコンポーネントがありません</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>このプログラムを正しく動作させるには、コンピューターに Microsoft MDAC 2.5 以降がインストールされている必要があります。これは Microsoft から無料で入手できるコンポーネントです。ブロードバンド接続なら、通常は 2 分以内に必要なファイルをダウンロードできます。ダイヤルアップ接続では 20 分ほどかかることがあります。</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>選択してください</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>MDAC 2.5 をインストールする   (推奨)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>MDAC なしでインストールを続行し、後で MDAC を手動でインストールする</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>インストールを中止する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>インストール全体を中止してもよろしいですか?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>MDAC のインストールを省略することはお勧めしません。このプログラムが正しく動作しない可能性があります。

MDAC のインストールを省略してもよろしいですか?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>ご注意:
MDAC のインストール後に、%1 のインストールをやり直す必要があります。</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>インストール先フォルダー</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>スタートメニューに追加</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>このユーザーのみ</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>スタートメニューに追加しない</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>デスクトップにアイコンを作成</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>デスクトップにアイコンを作成しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>続行 &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>インストール先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>フォルダー %1 を作成できませんでした。
別のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>フォルダー %1 に書き込めません。
別のフォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>ADO テスト</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>ADO コンポーネントを確認しています...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey インストーラー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>フォルダーを作成しています...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>DLL を登録しています...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>ファイルを検証しています...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>アイコンを作成しています...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>インストールログを書き込んでいます...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>後片付けをしています...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>インストールが完了しました</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup は &quot;%1&quot; で停止しました: 次のものを配置できませんでした:

%2

Chorewell は完全にはインストールされておらず、起動しませんでした。</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>同期が設定されていません: ツール &gt; 同期の設定... でサーバーとタスクリストを選ぶか、&quot;Chorewell sync --setup URL USER&quot; を実行してください。</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>このタスクファイルの別の同期が実行中のため、この同期はスキップしました。</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>シークレットサービスに %1 のパスワードが保存されていません: ツール &gt; 同期の設定... で入力するか、&quot;Chorewell sync --setup&quot; をもう一度実行してください。</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>同期の設定</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>サーバーのアドレス</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>タスクリストを検索</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>タスクリスト</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>手動のみ</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>同期の間隔</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>前回の同期</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>状態</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>サーバーのアドレス(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>タスクリスト(&amp;T):</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>同期の間隔(&amp;E):</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>前回の同期:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>同期しています...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: 失敗しました: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>サーバーのアドレスを入力してください (例: https://dav.example.org/)。</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>ユーザー名とパスワードは、アドレスではなくそれぞれの欄に入力してください。</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 は暗号化されない http のアドレスです: ユーザー名、パスワード、タスクが暗号化されずにネットワークを通るため、ほかの人に読まれるおそれがあります。それでも使いますか?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>安全に同期するには https のアドレスを使ってください。</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>先にユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>タスクリストを探しています...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>このユーザーのタスクリストはサーバー上にありません。</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>タスクリストが1つ見つかりました。</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>先にタスクリストを検索して、1つ選んでください。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>保存しています...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 何も保存していません。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>同期の設定...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> 分</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>タスクリストが %n 個見つかりました: 同期するリストを選んでください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

その %n 件のタスクをここでも削除しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>日ごと</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>週ごと</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>か月ごと</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>年ごと</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>繰り返し(&amp;R):</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>しない</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>毎週平日</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>曜日:</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>期限日と同じ日</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>指定日:</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>月の日付</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>指定週:</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第4</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最終</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>第何週</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>終了(&amp;E):</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>回数指定</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>日付指定</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> 回</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>回数</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>最終日</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>起点(&amp;C):</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>期限日</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>完了した日</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>ほかのプログラムの設定</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>特別にする</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>特別を解除</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>期限を今日にする</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>期限を明日にする</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>先送り</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>期限を選択...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>期限を選択</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>繰り返し...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>今回はスキップ</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>新しい期限</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>これら %n 件のタスクを削除しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>「%1」をやり直せません: その後タスクが変更されています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>「%1」を元に戻せません: その後タスクが変更されています。</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>「%1」を元に戻す</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>「%1」をやり直す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>前の要求をまだ実行しています</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>URL の形式が正しくありません</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>要求は取り消されました</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>HTTP ステータス %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>プロパティの値が正しくありません</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>型が一致しません</translation>
    </message>
</context>
</TS>
