<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>СПИСОК ДЕЛ</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>Файлы iCalendar (*.ics);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Экспорт задач</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Импорт задач</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Импорт задач</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Не удаётся импортировать %1: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Экспортировать задачи...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Импортировать задачи...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>файл больше %1 ГиБ — наибольшего допустимого размера файла календаря</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>строка длиннее %1 МиБ — наибольшей допустимой длины строки календаря</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>файл заканчивается раньше END:%1 (BEGIN:%1 находится в строке %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>в файле нет календаря (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>строка содержит байт NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>это не строка iCalendar: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>календарь начинается с BEGIN:VCALENDAR, а не с %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>вложенность компонентов больше %1 уровней</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 без BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 не закрывает BEGIN:%2 из строки %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>не удаётся прочитать BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>текст вне BEGIN:VCALENDAR и END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>не удаётся прочитать эту строку: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 — не день календаря</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>не удаётся прочитать %1, который начинается здесь: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>в VTODO, который начинается здесь: %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>не удалось записать календарь: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(без названия)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>Экспортировано задач: %n</numerusform>
            <numerusform>Экспортировано задач: %n</numerusform>
            <numerusform>Экспортировано задач: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>добавлено: %n</numerusform>
            <numerusform>добавлено: %n</numerusform>
            <numerusform>добавлено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>обновлено: %n</numerusform>
            <numerusform>обновлено: %n</numerusform>
            <numerusform>обновлено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 0 skipped&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 250 unchanged, 0 skipped&quot;.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>без изменений: %n</numerusform>
            <numerusform>без изменений: %n</numerusform>
            <numerusform>без изменений: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>«%1» — не правило повторения (RRULE, например FREQ=WEEKLY;BYDAY=WE, или слова, например daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>«%1» — не номер задачи (целое число больше 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>«%1» — не день (YYYY-MM-DD, today, tomorrow, yesterday, +N или -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version не принимает аргументов</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>«%1» — не параметр команды %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 требует двух аргументов</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 требует аргумента</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>слишком много аргументов для %1: «%2»</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from принимает due или done, а не «%1»</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from используется вместе с --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list принимает одно из: DAY, --past-due или --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>«%1» — не число дней (целое число больше 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export требует имени файла или - для стандартного вывода</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import требует имени файла или - для стандартного ввода</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete предназначен для синхронизации, а не для sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync не принимает аргументов (для настройки: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup требует URL и USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL не должен содержать пароль: он читается со стандартного ввода</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>«%1» — не адрес сервера (URL вида http:// или https://)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup требует имени пользователя</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Использование: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Без команды показывает главное окно. С командой работает напрямую с файлом задач и выводит
результат; окон при этом не открывает.</translation>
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
        <translation>Команды:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         добавить задачу (со сроком на сегодня, если --due не указывает иное);
                         выводит её id
  list [DAY | --past-due | --all] [--json]
                         перечислить задачи со сроком в день DAY (по умолчанию сегодня), все
                         просроченные задачи с числом дней просрочки или все задачи
  show ID [--json]       показать одну задачу полностью
  done ID                отметить задачу как выполненную; повторяющаяся задача остаётся выполненной
                         в свой день и переходит на следующий раз
  undone ID              отметить задачу как невыполненную (также снимает отметку «особая»)
  special ID             отметить задачу как особую
  delete ID              удалить задачу
  move ID DAY            назначить задаче срок DAY
  procrastinate ID N     назначить задаче срок на N дней позже её собственного срока
  repeat ID RULE|never   повторять задачу по правилу RULE или прекратить её повторение
  skip ID                перенести повторяющуюся задачу на следующий раз, не выполняя её
  export FILE | -        записать все задачи в файл iCalendar (- для стандартного вывода)
  import FILE | -        добавить или обновить задачи из VTODO файла iCalendar (- для стандартного
                         ввода); выводит «добавлено: N, обновлено: M, пропущено: K»
  sync                   отправить изменения этого файла в список задач на сервере и получить его
                         изменения; выводит «отправлено: N, получено: M, конфликтов: K»
  sync --allow-mass-delete  то же самое, даже если на сервере пропало большинство синхронизированных
                         задач (без этого параметра такая синхронизация ничего здесь не удаляет и
                         сообщает об этом)
  sync --setup URL USER  найти список задач по адресу сервера URL для пользователя USER и запомнить
                         их для синхронизации; пароль читается со стандартного ввода и хранится в
                         службе секретов рабочего стола
  --help                 показать эту справку
  --version              показать версию</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY — это YYYY-MM-DD, today, tomorrow, yesterday, +N или -N (N дней от сегодняшнего).
ID — номер, который выводит add и показывает list. Перед TITLE, начинающимся с «-», поставьте --.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json выводит массив объектов с полями id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; или &quot;special&quot;), daysLate (0, если задача не просрочена), repeat (RRULE
задачи или null) и repeatFrom (&quot;due&quot; или &quot;done&quot; либо null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE — значение RRULE из iCalendar (FREQ=WEEKLY;BYDAY=WE) или слова: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Задача повторяется от своего срока (постоянное расписание: первый
раз после более поздней из двух дат — её дня и сегодняшнего), если только --repeat-from done
не задаёт отсчёт от дня выполнения.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>Импорт читает каждый VTODO: SUMMARY — название, DESCRIPTION — описание, день берётся из DUE
(иначе из DTSTART, иначе сегодняшний), STATUS:COMPLETED делает задачу выполненной, иначе PRIORITY
от 1 до 4 делает её особой. Другие компоненты (события, записи журнала) считаются пропущенными.
VTODO, чей UID уже принадлежит задаче (экспортированной отсюда или импортированной ранее), обновляет
эту задачу. Файл, который не удаётся прочитать, ничего не меняет, а ошибка называет его строку.
UID хранятся в Chorewell.sync рядом с файлом задач.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Синхронизация работает с сервером CalDAV (Nextcloud, Radicale, Fastmail, iCloud и другими). URL может
быть адресом сервера или адресом самого списка задач. Если на сервере несколько списков задач,
sync --setup перечисляет их и завершается с кодом 1: запустите его снова с адресом нужного списка.
Обычный http допускается только для этого компьютера (localhost, 127.0.0.1, ::1); для остальных
используйте https или разрешите обычный http в меню «Дополнительно &gt; Параметры синхронизации...»
главного окна. Те же параметры использует главное окно, которое также само синхронизирует задачи
каждые 15 минут (как там настроено).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Код возврата: 0 — успех, 1 — работа не удалась (причина выводится в стандартный поток ошибок), 2 — ошибка использования.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>выполнена</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>особая</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>не выполнена</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>Срок:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Дней просрочки:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Повторение:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Задачи с номером %1 нет.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Эта программа не умеет синхронизировать.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>Задача %1 больше не повторяется.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>не удаётся импортировать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Не удаётся импортировать %1: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
Подробности: «Chorewell --help».
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: не удалось записать в стандартный вывод: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Пароль для %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Обычный http к %1 передал бы пароль и задачи без шифрования: используйте адрес https или разрешите обычный http для этого сервера в меню «Дополнительно &gt; Параметры синхронизации...» главного окна.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Пароль не передан на стандартный ввод.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>По адресу %1 списки задач не найдены.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>Синхронизация настроена со списком задач по адресу %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>Синхронизация настроена со списком задач «%1» по адресу %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (просрочена на %n день)</numerusform>
            <numerusform>  (просрочена на %n дня)</numerusform>
            <numerusform>  (просрочена на %n дней)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>Задачу %1 нельзя отложить на %n день.</numerusform>
            <numerusform>Задачу %1 нельзя отложить на %n дня.</numerusform>
            <numerusform>Задачу %1 нельзя отложить на %n дней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>Экспортировано задач: %n
</numerusform>
            <numerusform>Экспортировано задач: %n
</numerusform>
            <numerusform>Экспортировано задач: %n
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>Не удалось запустить chorewell-sync (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync выполняет только «Chorewell sync»; подробности: «Chorewell --help».
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>По адресу %1 найден %n список задач. Снова выполните «Chorewell sync --setup URL USER», указав адрес того списка, с которым нужно синхронизироваться:
</numerusform>
            <numerusform>По адресу %1 найдено %n списка задач. Снова выполните «Chorewell sync --setup URL USER», указав адрес того списка, с которым нужно синхронизироваться:
</numerusform>
            <numerusform>По адресу %1 найдено %n списков задач. Снова выполните «Chorewell sync --setup URL USER», указав адрес того списка, с которым нужно синхронизироваться:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>ответ не является мультистатусом WebDAV</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Найти задачи...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>Главное окно состоит из нескольких частей. Ниже перечислены элементы главного окна с кратким объяснением того, для чего нужен каждый из них и как им пользоваться.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>Список задач — большая белая область в левой части главного окна, где перечислены все задачи одного дня. Каждая задача отмечена цветом по своему состоянию: красный значок обозначает ещё не выполненную задачу, зелёный — выполненную, а жёлтый — задачу, отмеченную как особая и ещё не выполненную. Щёлкните задачу, чтобы увидеть её описание в панели «Подробности». Щёлкните задачу правой кнопкой мыши, чтобы открыть другие действия, например отметить её как выполненную или назначить ей новую дату.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>Поле даты — определяет, задачи какого дня показаны в списке задач. Чтобы сменить день, нажмите маленькую стрелку вниз у правого края поля и выберите дату в открывшемся календаре.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>Кнопки перехода — переключают дни по одному. Кнопка «Предыдущий день» (стрелка влево) переходит на день назад, кнопка «Следующий день» (стрелка вправо) — на день вперёд, а кнопка «Сегодня» (кнопка с буквой «С») возвращает к задачам на сегодня.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>Кнопка «Добавить» — создаёт новую задачу.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>Панель «Подробности» — показывает название и описание выбранной задачи. Чтобы изменить их, отредактируйте название или описание прямо в панели и нажмите кнопку «Сохранить».</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>Кнопка «Просрочено» — появляется, только если одна или несколько задач просрочены и не отмечены как выполненные. Нажмите её, чтобы увидеть список всех задач, срок которых уже прошёл и которые не выполнены.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Создание задачи</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Чтобы создать задачу, нажмите кнопку «Добавить» в главном окне. Откроется новое окно, в котором нужно указать срок, к которому задачу следует выполнить, её название и описание. Установите флажок «Отметить как особую», чтобы у задачи был жёлтый значок вместо красного и она выделялась среди остальных задач. Заполнив всё, нажмите кнопку «Сохранить».</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Изменение состояния</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Чтобы отметить задачу как выполненную или иначе изменить её состояние, найдите задачу в списке задач и щёлкните её правой кнопкой мыши. В появившемся контекстном меню задачу можно отметить как выполненную, невыполненную или особую.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Изменение даты</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Найдите задачу в списке задач и щёлкните её правой кнопкой мыши. В появившемся контекстном меню есть несколько способов назначить задаче новую дату.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>«Перенести на сегодня» — назначает задаче срок на сегодня, какой бы ни была её прежняя дата.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>«Перенести на завтра» — назначает задаче срок на завтра, какой бы ни была её прежняя дата.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>«Отложить» — откладывает задачу на срок от 1 до 7 дней, считая от её собственной даты, а не от сегодняшнего дня. Например, если срок задачи истёк 3 дня назад и вы отложите её на 1 день, она всё равно будет просрочена на 2 дня; если отложить её на 3 дня, её срок наступит сегодня.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>«Выбрать срок» — открывает новое окно, в котором новая дата выбирается в раскрывающемся календаре.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>Окно просроченных задач</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Если у одной или нескольких задач срок прошёл, а они не выполнены, в главном окне появляется красная кнопка «Просрочено». Нажмите её, чтобы открыть окно «Просроченные задачи» со списком всех просроченных и невыполненных задач. Щёлкните задачу в этом списке правой кнопкой мыши, чтобы открыть другие действия.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Чтобы включить или выключить автозапуск, откройте в главном окне меню «Дополнительно» и выберите «Параметры автозапуска». Chorewell спросит, запускаться ли ему автоматически при входе в систему. Ответьте «Да», чтобы включить автозапуск: Chorewell добавит запись в папку автозапуска вашего рабочего стола и с этого момента будет запускаться при каждом входе в систему. Ответьте «Нет», чтобы выключить его: запись будет удалена, и Chorewell больше не будет запускаться сам.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Скрытие и закрытие</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>После запуска Chorewell помещает значок в системный лоток. В этой системе это область уведомлений на панели вашего рабочего стола, и значок остаётся там, пока Chorewell не будет завершён. Кнопка закрытия (X) в заголовке главного окна или пункт «Скрыть» в меню «Файл» закрывают главное окно, но Chorewell продолжает работать в области уведомлений. Чтобы снова показать главное окно, дважды щёлкните значок в области уведомлений (на рабочих столах, где область уведомлений передаёт только одиночные щелчки, достаточно одного щелчка); на рабочем столе без области уведомлений снова запустите Chorewell, чтобы вернуть главное окно. Чтобы полностью завершить программу, выберите «Выйти» в меню «Файл» главного окна или щёлкните значок в области уведомлений правой кнопкой мыши и выберите «Выйти».</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Сохранение изменений</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Всё, что вы вводите в панели «Подробности», сохраняется. Нажмите Enter в поле «Название» или кнопку «Сохранить», чтобы сохранить изменения сразу. Если вы покинете задачу, не сделав этого (перейдёте к другой задаче или другому дню, выберете «Скрыть», «Выйти» или команду для другой задачи), Chorewell сохранит изменения за вас.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>У каждой задачи должно быть название: пустое название не сохраняется — Chorewell сообщит об этом, а введённый текст останется в поле. Когда ни одна задача не выбрана, панель «Подробности» неактивна.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Сохранённое таким образом изменение можно отменить, как и любое другое, командой «Отменить» (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Работа с несколькими задачами</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>В списке задач и в окне просроченных задач можно выбрать сразу несколько задач: чтобы выбрать диапазон, щёлкайте (или нажимайте клавиши со стрелками), удерживая Shift; чтобы добавить или убрать одну задачу, щёлкните её, удерживая Ctrl; чтобы выбрать все, нажмите Ctrl+A.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>Тогда команды контекстного меню действуют на все выбранные задачи: их можно отметить, удалить (Chorewell спросит один раз для всех) или назначить им новую дату. Такая команда — один шаг для отмены.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>После команды выбирается следующая задача в списке, поэтому, нажимая Пробел снова и снова, можно отмечать задачи одну за другой.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Повторяющиеся задачи</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Повторяющееся дело, например выносить мусор каждую среду, достаточно ввести один раз. Щёлкните задачу правой кнопкой мыши и выберите «Повторение...» (или выберите вариант в поле «Повторять» при создании задачи): каждые сколько-то дней, недель, месяцев или лет, по выбранным дням недели, в определённое число месяца или, скажем, в его последнюю пятницу, либо каждый будний день; без окончания, после заданного числа повторений или до определённого дня. После названия повторяющейся задачи стоит круговая стрелка, а в панели «Подробности» сказано, как она повторяется.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Если считать от срока, задача следует постоянному расписанию. Если считать от выполнения, следующий раз наступает через столько-то дней (или недель, месяцев, лет) после дня, когда вы её выполнили: «полить цветы через 3 дня после последнего полива».</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Когда вы отмечаете повторяющуюся задачу как выполненную, она остаётся выполненной в свой день и снова появляется, уже невыполненной, в следующий день по расписанию. Пропущенные разы не накапливаются: задача появляется в первый день своего расписания после сегодняшнего. «Пропустить этот раз» переносит её на этот день, не отмечая как выполненную. Каждое из этих действий — один шаг для отмены.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Повторяющиеся задачи сохраняют своё расписание в экспортированных файлах и на сервере синхронизации, а расписания, созданные в других программах, приходят вместе с их задачами. Если расписание сложнее, чем может показать окно «Повторение», окно описывает его словами и оставляет без изменений, пока вы не выберете другое.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Отмена и повтор</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Любое изменение задач можно отменить: выберите «Отменить» в меню «Правка» или нажмите Ctrl+Z. «Повторить» (Ctrl+Shift+Z или Ctrl+Y) вносит изменение снова. Пункт меню называет изменение, которое он отменит, например «Отменить: Отметить как выполненную».</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>Главное окно, окно просроченных задач и окно поиска используют общую историю. Если задача с тех пор была изменена в другом месте (другой программой или при синхронизации), этот шаг не отменяется поверх более нового изменения: вместо этого Chorewell сообщит вам об этом.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Поиск задач</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Выберите «Найти задачи...» в меню «Дополнительно» или нажмите Ctrl+F, чтобы искать среди задач всех дней. По мере ввода в списке появляются все задачи, название или описание которых содержит введённые слова; регистр букв и диакритические знаки не учитываются, поэтому по запросу «cafe» найдётся и «Café».</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Дважды щёлкните задачу в списке или выберите её и нажмите Enter, чтобы показать её в главном окне в её день.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Работа с клавиатурой</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Всё в Chorewell можно делать без мыши. В главном окне: Ctrl+N добавляет задачу, Пробел отмечает выбранную задачу как выполненную (или снова как невыполненную), Delete удаляет её, клавиша контекстного меню или Shift+F10 открывает её меню, Alt+Влево и Alt+Вправо переходят на предыдущий и следующий день, Alt+Home — на сегодня.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z отменяет, Ctrl+Shift+Z или Ctrl+Y повторяет, Ctrl+F ищет задачи, F1 показывает эту справку, F10 открывает меню, Escape скрывает главное окно, а Ctrl+Q завершает программу. Escape также закрывает это окно справки и диалоги.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Экспорт и импорт</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>«Экспортировать задачи...» в меню «Дополнительно» записывает все ваши задачи в файл iCalendar (.ics), который могут прочитать календари и программы для списков дел. «Импортировать задачи...» читает такой файл: задачи, пришедшие из Chorewell, обновляются, остальные добавляются. Импорт — один шаг для отмены.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell может синхронизировать ваши задачи с сервером CalDAV (Nextcloud, Radicale, Fastmail, iCloud и другими). Выберите «Параметры синхронизации...» в меню «Дополнительно» и введите адрес сервера, имя пользователя и пароль; Chorewell найдёт там ваши списки задач. Пароль хранится в хранилище паролей вашего рабочего стола и никогда — в файле.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>После этого Chorewell синхронизирует задачи вскоре после запуска, каждые 15 минут (или как вы настроите), через несколько секунд после каждого изменения и всякий раз, когда вы выбираете «Синхронизировать сейчас».</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Если в меню «Дополнительно» отмечен пункт «Напоминать о сроках задач», Chorewell раз в день через уведомления рабочего стола сообщает, у каких задач сегодня срок и какие просрочены. Кнопка «Показать задачи» в уведомлении открывает главное окно.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>В терминале команда Chorewell работает с теми же задачами, например: «Chorewell add &quot;Water the plants&quot; --due tomorrow», «Chorewell list», «Chorewell done 12», «Chorewell export tasks.ics» и «Chorewell sync». «Chorewell --help» перечисляет все команды, а «man Chorewell» объясняет их.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Удаление программы</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell не удалось запустить CWL: %1/CWL отсутствует или не является программой.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell не удалось запустить CWL: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell не удалось запустить CWL (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL завершился, не успев подготовиться (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell не может связаться с CWL: нет сеансовой шины D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell не удалось связаться с CWL.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell не удалось связаться с CWL.
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Следующий день</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>Задачи со сроком в показанный день</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Сохраняет название и описание</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Показать задачи</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Показать просроченные</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Напоминать о сроках задач</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n задача на сегодня</numerusform>
            <numerusform>%n задачи на сегодня</numerusform>
            <numerusform>%n задач на сегодня</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n просрочена</numerusform>
            <numerusform>%n просрочены</numerusform>
            <numerusform>%n просрочено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n просроченная задача</numerusform>
            <numerusform>%n просроченные задачи</numerusform>
            <numerusform>%n просроченных задач</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среду</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятницу</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>субботу</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>первой</translation>
    </message>
    <message>
        <source>second</source>
        <translation>второй</translation>
    </message>
    <message>
        <source>third</source>
        <translation>третьей</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>четвёртой</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between listed days</comment>
        <extracomment>Between the weekdays of a list, as in &quot;Monday, Tuesday and Friday&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of weekdays, as in &quot;Monday, Tuesday and Friday&quot;: %1 is all but the last, %2 the last.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>каждый будний день</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>последней</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1 в последний день месяца</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1, %2-го числа</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1 в %3 %2 недели месяца</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 после выполнения</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, до %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>каждый день</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>каждый %n день</numerusform>
            <numerusform>каждые %n дня</numerusform>
            <numerusform>каждые %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>каждую неделю</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>каждую %n неделю</numerusform>
            <numerusform>каждые %n недели</numerusform>
            <numerusform>каждые %n недель</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>каждый месяц</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>каждый %n месяц</numerusform>
            <numerusform>каждые %n месяца</numerusform>
            <numerusform>каждые %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>каждый год</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>каждый %n год</numerusform>
            <numerusform>каждые %n года</numerusform>
            <numerusform>каждые %n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, только в этот раз</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, ещё %n раз</numerusform>
            <numerusform>, ещё %n раза</numerusform>
            <numerusform>, ещё %n раз</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>служба секретов отказала в доступе</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>на этом рабочем столе нет службы секретов (org.freedesktop.secrets)</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>не удалось связаться со службой секретов</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Пароль не сохранён: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Не удалось прочитать пароль: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Не удалось удалить пароль: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Не удаётся зарегистрировать путь к программе: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Не удалось создать папку для %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Недопустимый сценарий установки.

Если вы пытаетесь выполнить установку с компакт-диска или другого защищённого от записи носителя, переместите установочный пакет в корневую папку компьютера. Обычно это C:\

Если пакет уже находится на локальном диске, убедитесь, что администратор компьютера дал вам права создавать, изменять и удалять файлы, а также устанавливать программы и регистрировать файлы .dll и .ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Установщик Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>выполнена</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>особая</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>не выполнена</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, повторяется %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ОШИБКА:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>База данных задач не является базой данных SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Переполнение: счётчик %1 достиг наибольшего значения.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>ОШИБКА:
Срок не является допустимой датой.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>Задача %1 не повторяется.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>Срок не является допустимой датой.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 уже существует.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Не удалось создать %1: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Другая программа записывает в файл задач; попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>Драйвер базы данных SQLite не установлен.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>Не удалось открыть базу данных задач %1: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>Базу данных задач %1 нельзя повторно открыть внутри транзакции.</translation>
    </message>
</context>
<context>
    <name>SyncReports</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A sync&apos;s report: &quot;3 sent, 1 received, 0 conflicts&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>отправлено: %n</numerusform>
            <numerusform>отправлено: %n</numerusform>
            <numerusform>отправлено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>получено: %n</numerusform>
            <numerusform>получено: %n</numerusform>
            <numerusform>получено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>конфликтов: %n</numerusform>
            <numerusform>конфликтов: %n</numerusform>
            <numerusform>конфликтов: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Не удалось открыть файл состояния синхронизации %1: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Отметить как выполненную</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Отметить как особую</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Отметить как обычную</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Отметить как невыполненную</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ОШИБКА:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Пропустить этот раз</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Изменить задачу</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Отложить на %n день</numerusform>
            <numerusform>Отложить на %n дня</numerusform>
            <numerusform>Отложить на %n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell не установлен в %1: там нет журнала установки «%2». Ничего не удалено.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Журнал установки в %1 не описывает эту папку, поэтому ему нельзя доверять. Ничего не удалено.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Удалить и базу данных задач?

%1

В ней хранятся все ваши задачи. Ответьте «Нет», чтобы сохранить её.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell удалён. Ваша база данных задач сохранена в %1; чтобы удалить её позже, запустите там программу удаления.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell удалён.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Эти записи журнала установки находятся вне установки и оставлены без изменений:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Удаление Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>Программа удаления прервала работу: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>«%1» — не адрес сервера.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>«%1» — не адрес http или https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell не отправляет имя пользователя и пароль на %1 без шифрования: используйте адрес https или разрешите обычный http для этого сервера в параметрах синхронизации.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell не отправил %1 %2: его заголовок %3 содержал перевод строки.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 прислал ответ больше %2 МиБ — наибольшего объёма, который читает Chorewell.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 не закончил отвечать за %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>Сертификат %1 не является доверенным (%2), поэтому Chorewell не подключился к нему.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 не ответил вовремя.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>Не удалось связаться с %1: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>%1 отклонил имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 отказал в доступе к %2 (403 Forbidden): имя пользователя или пароль отклонены для этого ресурса.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 выдал ошибку (%2) на %3 %4; попробуйте позже.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 ответил %2 на %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n мин.</numerusform>
            <numerusform>%n мин.</numerusform>
            <numerusform>%n мин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n сек.</numerusform>
            <numerusform>%n сек.</numerusform>
            <numerusform>%n сек.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>Поиск списков задач запущен заново.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 прислал ответ, который не удалось прочитать (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>На %1 нет списков задач для этого пользователя.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 не прислал свойств для %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>По адресу %1 не найден календарный сервер для задач.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>Синхронизация с %1 заняла больше %2 и была остановлена; следующая синхронизация продолжится с того места, где она закончилась.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>Синхронизация не настроена: сначала выберите сервер и список задач.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 прислал ответ, который не удалось прочитать (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 прислал ответ, который не удалось прочитать (нет маркера синхронизации).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>Не удалось прочитать задачу %1 на %2: её ETag не является тегом сущности.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>Не удалось прочитать задачу %1 на %2: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (конфликт)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 продолжал отклонять изменения задач, которые тем временем изменились там; следующая синхронизация попробует снова.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n мин.</numerusform>
            <numerusform>%n мин.</numerusform>
            <numerusform>%n мин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n сек.</numerusform>
            <numerusform>%n сек.</numerusform>
            <numerusform>%n сек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>На %1 больше нет %2 из %n синхронизированной задачи. Chorewell не стал удалять их здесь на случай, если сервер их потерял или выбран не тот список задач: чтобы удалить их, разрешите это в параметрах синхронизации (или выполните «Chorewell sync --allow-mass-delete»).</numerusform>
            <numerusform>На %1 больше нет %2 из %n синхронизированных задач. Chorewell не стал удалять их здесь на случай, если сервер их потерял или выбран не тот список задач: чтобы удалить их, разрешите это в параметрах синхронизации (или выполните «Chorewell sync --allow-mass-delete»).</numerusform>
            <numerusform>На %1 больше нет %2 из %n синхронизированных задач. Chorewell не стал удалять их здесь на случай, если сервер их потерял или выбран не тот список задач: чтобы удалить их, разрешите это в параметрах синхронизации (или выполните «Chorewell sync --allow-mass-delete»).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell не удалось связаться с CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>без просрочки</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Дней просрочки</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Поиск задач</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Слова из названия или описания</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Найденные задачи</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Задачи не найдены</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>Найдена %n задача</numerusform>
            <numerusform>Найдено %n задачи</numerusform>
            <numerusform>Найдено %n задач</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>На этом рабочем столе нет области уведомлений: «Скрыть» помещает это окно на панель задач, Chorewell продолжает работать в фоне, а повторный запуск Chorewell возвращает окно.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>База данных задач %1 доступна только для чтения: новые задачи и изменения задач сохранить нельзя.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Следующий день</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>Просрочено</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Добавить задачу...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Параметры автозапуска</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Меню новой задачи</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Повторяется %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>Просрочено: %n</numerusform>
            <numerusform>Просрочено: %n</numerusform>
            <numerusform>Просрочено: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Запускать Chorewell автоматически при входе в систему?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Автозапуск включён</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Автозапуск выключен</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Новый срок</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Недопустимая дата</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Срок:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Отметить как особую</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Недопустимая дата</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Введите название</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>НЕ ВЫПОЛНЕНА</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>ОСОБАЯ</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>ВЫПОЛНЕНА</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Просроченные задачи</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Дней просрочки</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Повторяется %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, повторяется %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Меню области уведомлений</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Скрыть задачи</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Показать задачи</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Название программы:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Номер сборки:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Сайт Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Вопросы, отзывы, техподдержка:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>О программе %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Раздел справки:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Заголовок окна проверки может задать только проверка доступа к данным, запущенная программой установки.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>Проверка ADO: УСПЕШНО</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Папка установки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Выбрать эту папку</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Меню папок</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Установка на основе Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Этот мастер проведёт вас через установку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Сейчас будет установлена программа %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Не удаётся зарегистрировать необходимый файл.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Программе установки не удалось проверить этот компьютер: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Лицензия конечного пользователя</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Прежде чем продолжить, прочитайте лицензионное соглашение...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>Я прочитал(а) и принимаю все части лицензионного соглашения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>ПРИНЯТИЕ ЛИЦЕНЗИИ.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>ПРОДОЛЖАЯ ЭТУ УСТАНОВКУ, А ТАКЖЕ УСТАНАВЛИВАЯ, КОПИРУЯ ИЛИ ИНЫМ ОБРАЗОМ ИСПОЛЬЗУЯ ПРОГРАММНОЕ ОБЕСПЕЧЕНИЕ, ВЫ СОГЛАШАЕТЕСЬ СОБЛЮДАТЬ ВСЕ УСЛОВИЯ ЭТОЙ ЛИЦЕНЗИИ. ЕСЛИ ВЫ НЕ СОГЛАСНЫ С НИМИ, ОТМЕНИТЕ УСТАНОВКУ СЕЙЧАС И НЕ ИСПОЛЬЗУЙТЕ ПРОГРАММНОЕ ОБЕСПЕЧЕНИЕ.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>Вы можете установить и использовать одну копию программного обеспечения на одном компьютере. Ко всем копиям применяются следующие ограничения:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>ЗАПРЕЩАЕТСЯ ВСКРЫВАТЬ ТЕХНОЛОГИЮ, ДЕКОМПИЛИРОВАТЬ ИЛИ ДИЗАССЕМБЛИРОВАТЬ ПРОГРАММНОЕ ОБЕСПЕЧЕНИЕ, ЗА ИСКЛЮЧЕНИЕМ СЛУЧАЕВ, КОГДА ЭТО ЯВНО РАЗРЕШЕНО ПРИМЕНИМЫМ ЗАКОНОДАТЕЛЬСТВОМ.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>ЗАПРЕЩАЕТСЯ ИЗМЕНЯТЬ, СДАВАТЬ В АРЕНДУ, В ЛИЗИНГ ИЛИ ВО ВРЕМЕННОЕ ПОЛЬЗОВАНИЕ ПРОГРАММНОЕ ОБЕСПЕЧЕНИЕ, А ТАКЖЕ СОЗДАВАТЬ ПРОИЗВОДНЫЕ ОТ НЕГО РАБОТЫ.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>УСЛОВИЯ ЛИЦЕНЗИИ</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Эти условия лицензии регулируют использование вами программы %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Предоставление лицензии.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 предоставляет вам неисключительную лицензию без права передачи на использование одной копии программного обеспечения на одном компьютере. «Использование» означает хранение, загрузку, установку и запуск программного обеспечения.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Право собственности.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>Программное обеспечение принадлежит %1 и защищено её авторским правом. Ваша лицензия не даёт вам права собственности на программное обеспечение и не является продажей каких-либо прав на него.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Копии и адаптации.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>Вы можете сделать одну копию программного обеспечения только для архивных целей. Каждая копия должна содержать уведомления об авторских правах %1. Иным образом копировать или адаптировать программное обеспечение запрещается.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Запрет дизассемблирования.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>Запрещается дизассемблировать или декомпилировать программное обеспечение без предварительного письменного согласия %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Передача.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Ваша лицензия прекращается при передаче программного обеспечения. Передавать его можно только вместе с этими условиями, не оставляя себе ни одной копии, и только с письменного согласия %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Прекращение действия.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 может прекратить действие этой лицензии, если вы нарушите любое из её условий. После прекращения вы обязаны уничтожить программное обеспечение вместе со всеми его копиями.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Экспортные требования.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>Запрещается экспортировать или реэкспортировать программное обеспечение или любую его копию в нарушение применимых к нему экспортных законов и правил.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Готово...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Установка завершена</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Отсутствует необходимый компонент</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Для правильной работы этой программы на компьютере должен быть установлен Microsoft MDAC 2.5 или новее. Это бесплатный компонент, доступный у Microsoft. При широкополосном подключении необходимый файл обычно загружается менее чем за 2 минуты. При коммутируемом подключении это может занять до 20 минут.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Сделайте выбор</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>Установить MDAC 2.5   (рекомендуется)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Продолжить установку без MDAC и установить MDAC вручную позже</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Прервать установку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Вы действительно хотите прервать всю установку?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Пропускать установку MDAC не рекомендуется. Эта программа может работать неправильно. 

Вы действительно хотите пропустить установку MDAC?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>ОБРАТИТЕ ВНИМАНИЕ:
После установки MDAC нужно будет заново запустить установку %1.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Папка установки</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Добавить в меню «Пуск»</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Для всех пользователей</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Только для этого пользователя</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Не добавлять в меню «Пуск»</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Создать значок на рабочем столе</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Не создавать значок на рабочем столе</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Не удалось создать папку %1.
Выберите другую папку</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>В папку %1 нельзя записывать.
Выберите другую папку</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>Проверка ADO</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>Проверка компонентов ADO...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Установщик Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Создание папок...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Регистрация DLL...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Копирование файлов...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Проверка файлов...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Создание значков...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Запись журнала установки...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Установка остановилась на шаге «%1»: не удалось разместить следующее:

%2

Chorewell установлен не полностью и не был запущен.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>Синхронизация не настроена: выберите сервер и список задач в меню «Дополнительно &gt; Параметры синхронизации...» или выполните «Chorewell sync --setup URL USER».</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Уже выполняется другая синхронизация этого файла задач; эта пропущена.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>В службе секретов нет пароля для %1: введите его в меню «Дополнительно &gt; Параметры синхронизации...» или снова выполните «Chorewell sync --setup».</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Параметры синхронизации</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Найти списки задач</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Список задач</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>только вручную</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Синхронизировать каждые</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Последняя синхронизация</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать сейчас</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Адрес сервера:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Список задач:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Синхронизировать &amp;каждые:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Последняя синхронизация:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Синхронизация...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: ошибка: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Введите адрес сервера, например https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Введите имя пользователя и пароль в отдельные поля, а не в адрес.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 — обычный адрес http: имя пользователя, пароль и задачи передавались бы по сети без шифрования, и их могли бы прочитать другие. Всё равно использовать его?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Для безопасной синхронизации используйте адрес https.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Сначала введите имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Поиск списков задач...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>На сервере нет списков задач для этого пользователя.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Найден один список задач.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Сначала найдите списки задач и выберите один из них.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Параметры синхронизации...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> мин.</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>Найден %n список задач: выберите тот, с которым нужно синхронизироваться.</numerusform>
            <numerusform>Найдено %n списка задач: выберите тот, с которым нужно синхронизироваться.</numerusform>
            <numerusform>Найдено %n списков задач: выберите тот, с которым нужно синхронизироваться.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Удалить и здесь %n задачу?</numerusform>
            <numerusform>

Удалить и здесь %n задачи?</numerusform>
            <numerusform>

Удалить и здесь %n задач?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>дн.</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Повторять:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Не повторять</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>По будним дням</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>каждые</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>по</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>в то же число, что и срок</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>число:</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Число месяца</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>неделя месяца:</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>первая</translation>
    </message>
    <message>
        <source>second</source>
        <translation>вторая</translation>
    </message>
    <message>
        <source>third</source>
        <translation>третья</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>четвёртая</translation>
    </message>
    <message>
        <source>last</source>
        <translation>последняя</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Неделя месяца</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Окончание:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>никогда</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>после</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>в день</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> раз</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Число повторений</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Последний день</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Считать от:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>срока</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>выполнения</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Как задано в другом месте</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Отметить как выполненную</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Отметить как особую</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Отметить как обычную</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Отметить как невыполненную</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Перенести на сегодня</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Перенести на завтра</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Выбрать срок...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Выбрать срок</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Повторение...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Пропустить этот раз</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Новый срок</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Удалить %n задачу?</numerusform>
            <numerusform>Удалить %n задачи?</numerusform>
            <numerusform>Удалить %n задач?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>«%1» нельзя повторить: задача с тех пор изменилась.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>«%1» нельзя отменить: задача с тех пор изменилась.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Предыдущий запрос ещё выполняется</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>Неверный формат URL</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Запрос отменён</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>Код состояния HTTP %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Несоответствие типов</translation>
    </message>
</context>
</TS>
