<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>LISTA ZADAŃ</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>Pliki iCalendar (*.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Eksportuj zadania</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importuj zadania</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Importuj zadania</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Nie można zaimportować %1: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Eksportuj zadania...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importuj zadania...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>plik jest większy niż %1 GiB, czyli maksymalny rozmiar pliku kalendarza</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>wiersz jest dłuższy niż %1 MiB, czyli maksymalna długość wiersza kalendarza</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>plik kończy się przed END:%1 (BEGIN:%1 jest w wierszu %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>plik nie zawiera kalendarza (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>wiersz zawiera bajt NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w kodowaniu UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>to nie jest wiersz iCalendar: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>kalendarz zaczyna się od BEGIN:VCALENDAR, a nie od %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>komponenty są zagnieżdżone głębiej niż na %1 poziomów</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 bez BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 nie zamyka BEGIN:%2 z wiersza %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>nie można odczytać BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>tekst poza BEGIN:VCALENDAR i END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>nie można odczytać tego wiersza: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 nie jest dniem w kalendarzu</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>nie można odczytać komponentu %1, który zaczyna się tutaj: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>w komponencie VTODO, który zaczyna się tutaj: %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać kalendarza: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(bez tytułu)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>Wyeksportowano %n zadanie</numerusform>
            <numerusform>Wyeksportowano %n zadania</numerusform>
            <numerusform>Wyeksportowano %n zadań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n dodane</numerusform>
            <numerusform>%n dodane</numerusform>
            <numerusform>%n dodanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n zaktualizowane</numerusform>
            <numerusform>%n zaktualizowane</numerusform>
            <numerusform>%n zaktualizowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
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
            <numerusform>%n niezmienione</numerusform>
            <numerusform>%n niezmienione</numerusform>
            <numerusform>%n niezmienionych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>„%1” nie jest regułą powtarzania (RRULE, na przykład FREQ=WEEKLY;BYDAY=WE, lub słowa, na przykład daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>„%1” nie jest identyfikatorem zadania (liczbą całkowitą większą od 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>„%1” nie jest dniem (YYYY-MM-DD, today, tomorrow, yesterday, +N lub -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>„%1” nie jest opcją polecenia %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 wymaga dwóch argumentów</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 wymaga argumentu</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>za dużo argumentów dla %1: „%2”</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Należy wpisać tytuł</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from przyjmuje due lub done, a nie „%1”</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from wymaga --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list przyjmuje jedno z: DAY, --past-due lub --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>„%1” nie jest liczbą dni (liczbą całkowitą większą od 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export wymaga nazwy pliku lub - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import wymaga nazwy pliku lub - dla standardowego wejścia</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete dotyczy synchronizacji, a nie sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync nie przyjmuje argumentów (aby skonfigurować: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup wymaga URL i USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL nie może zawierać hasła: jest ono odczytywane ze standardowego wejścia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>„%1” nie jest adresem serwera (adresem URL http:// lub https://)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup wymaga nazwy użytkownika</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Użycie: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Bez polecenia wyświetla ekran główny. Z poleceniem działa bezpośrednio na pliku zadań i wypisuje
wynik; nigdy nie otwiera okna.</translation>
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
        <translation>Polecenia:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         dodaje zadanie (z terminem na dzisiaj, o ile --due nie wskazuje inaczej);
                         wypisuje jego id
  list [DAY | --past-due | --all] [--json]
                         wyświetla zadania z terminem na DAY (domyślnie: dzisiaj), wszystkie zaległe
                         zadania z liczbą dni opóźnienia lub wszystkie zadania
  show ID [--json]       wyświetla całe jedno zadanie
  done ID                oznacza zadanie jako ukończone; zadanie powtarzające się pozostaje ukończone
                         w swoim dniu i przechodzi na następny termin
  undone ID              oznacza zadanie jako nieukończone (usuwa też wyróżnienie)
  special ID             oznacza zadanie jako wyróżnione
  delete ID              usuwa zadanie
  move ID DAY            ustawia termin zadania na DAY
  procrastinate ID N     ustawia termin zadania N dni po jego własnym terminie
  repeat ID RULE|never   ustawia powtarzanie zadania według RULE lub wyłącza powtarzanie
  skip ID                przenosi zadanie powtarzające się na następny termin bez ukończenia go
  export FILE | -        zapisuje wszystkie zadania do pliku iCalendar (- oznacza standardowe
                         wyjście)
  import FILE | -        dodaje lub aktualizuje zadania z komponentów VTODO pliku iCalendar
                         (- oznacza standardowe wejście); wypisuje
                         „N dodanych, M zaktualizowanych, K pominiętych”
  sync                   wysyła zmiany z tego pliku do listy zadań na serwerze i pobiera zmiany z
                         serwera; wypisuje „N wysłanych, M odebranych, K konfliktów”
  sync --allow-mass-delete  to samo, także gdy serwer utracił większość synchronizowanych zadań (bez
                         tej opcji taka synchronizacja nie usuwa tutaj żadnego z nich i informuje o
                         tym)
  sync --setup URL USER  wyszukuje listę zadań pod adresem serwera URL dla USER i zachowuje je do
                         synchronizacji; hasło jest odczytywane ze standardowego wejścia i
                         przechowywane w magazynie haseł pulpitu
  --help                 wyświetla ten tekst
  --version              wyświetla wersję</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY to YYYY-MM-DD, today, tomorrow, yesterday, +N lub -N (N dni od dzisiaj).
ID to numer wypisywany przez add i wyświetlany przez list. Przed TITLE zaczynającym się od „-”
należy umieścić --.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json wypisuje tablicę obiektów z polami id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; lub &quot;special&quot;), daysLate (0, chyba że zadanie jest zaległe), repeat
(RRULE zadania lub null) i repeatFrom (&quot;due&quot; lub &quot;done&quot; albo null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE to wartość RRULE z iCalendar (FREQ=WEEKLY;BYDAY=WE) lub słowa: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Zadanie powtarza się od swojego terminu (stały harmonogram: pierwsze
powtórzenie po późniejszej z dat: jego dnia i dzisiejszej), chyba że --repeat-from done liczy od dnia
wykonania.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>Import odczytuje każdy komponent VTODO: SUMMARY to tytuł, DESCRIPTION to opis, dzień pochodzi z DUE
(a w jego braku z DTSTART lub jest dzisiejszy), STATUS:COMPLETED oznacza zadanie jako ukończone,
a w przeciwnym razie PRIORITY od 1 do 4 oznacza je jako wyróżnione. Inne komponenty (wydarzenia,
wpisy dziennika) są liczone jako pominięte. VTODO, którego UID należy już do zadania (wyeksportowanego
stąd lub wcześniej zaimportowanego), aktualizuje to zadanie. Plik, którego nie można odczytać, niczego
nie zmienia, a komunikat błędu podaje numer wiersza. Identyfikatory UID są przechowywane w pliku
Chorewell.sync obok pliku zadań.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Synchronizacja działa z serwerem CalDAV (Nextcloud, Radicale, Fastmail, iCloud i inne). URL może być
adresem serwera lub adresem samej listy zadań. Gdy serwer ma kilka list zadań, sync --setup wyświetla
je i kończy działanie ze stanem 1: należy uruchomić je ponownie z adresem wybranej listy. Zwykłe http
jest akceptowane tylko dla tego komputera (localhost, 127.0.0.1, ::1); w pozostałych przypadkach
należy użyć https lub zezwolić na zwykłe http w menu Dodatki &gt; Ustawienia synchronizacji... ekranu
głównego. Tych samych ustawień używa ekran główny, który również sam synchronizuje zadania co
15 minut (zgodnie z ustawieniem).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Kod wyjścia: 0 – powodzenie, 1 – niepowodzenie (przyczyna na standardowym wyjściu błędów), 2 – błąd użycia.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>ukończone</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>wyróżnione</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>nieukończone</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>Termin:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Dni opóźnienia:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Powtarzanie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Nie ma zadania o identyfikatorze %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Ten program nie może synchronizować.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>Zadanie %1 nie powtórzy się już więcej.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>nie można zaimportować standardowego wejścia: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Nie można zaimportować %1: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
Więcej informacji: „Chorewell --help”.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: nie można zapisać na standardowe wyjście: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Hasło dla %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Zwykłe http do %1 przesłałoby hasło i zadania bez szyfrowania: należy użyć adresu https lub zezwolić na zwykłe http dla tego serwera w menu Dodatki &gt; Ustawienia synchronizacji... ekranu głównego.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Nie podano hasła na standardowym wejściu.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>Pod adresem %1 nie znaleziono list zadań.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>Skonfigurowano synchronizację z listą zadań pod adresem %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>Skonfigurowano synchronizację z listą zadań „%1” pod adresem %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n dzień opóźnienia)</numerusform>
            <numerusform>  (%n dni opóźnienia)</numerusform>
            <numerusform>  (%n dni opóźnienia)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>Nie można odłożyć zadania %1 o %n dzień.</numerusform>
            <numerusform>Nie można odłożyć zadania %1 o %n dni.</numerusform>
            <numerusform>Nie można odłożyć zadania %1 o %n dni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>Wyeksportowano %n zadanie
</numerusform>
            <numerusform>Wyeksportowano %n zadania
</numerusform>
            <numerusform>Wyeksportowano %n zadań
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>Nie można uruchomić chorewell-sync (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync uruchamia tylko „Chorewell sync”; więcej informacji: „Chorewell --help”.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 ma %n listę zadań. Należy ponownie uruchomić „Chorewell sync --setup URL USER” z adresem listy, z którą ma być prowadzona synchronizacja:
</numerusform>
            <numerusform>%1 ma %n listy zadań. Należy ponownie uruchomić „Chorewell sync --setup URL USER” z adresem listy, z którą ma być prowadzona synchronizacja:
</numerusform>
            <numerusform>%1 ma %n list zadań. Należy ponownie uruchomić „Chorewell sync --setup URL USER” z adresem listy, z którą ma być prowadzona synchronizacja:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>odpowiedź nie jest odpowiedzią WebDAV multistatus</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Znajdź zadania...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>Ekran główny składa się z kilku elementów. Poniżej znajduje się lista elementów ekranu głównego wraz z krótkim objaśnieniem, do czego służy każdy z nich i jak z niego korzystać.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>Lista zadań -- Duży biały obszar po lewej stronie ekranu głównego zawiera wszystkie zadania z jednego dnia. Kolor ikony każdego zadania odpowiada jego stanowi: czerwona ikona oznacza zadanie, które nie zostało jeszcze ukończone, zielona – zadanie ukończone, a żółta – zadanie oznaczone jako wyróżnione, które nie zostało jeszcze ukończone. Kliknięcie zadania wyświetla jego notatki w ramce Szczegóły. Kliknięcie zadania prawym przyciskiem myszy udostępnia więcej opcji, takich jak oznaczenie go jako ukończonego lub nadanie mu nowej daty.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>Lista rozwijana daty -- To pole określa, z którego dnia zadania są wyświetlane na liście zadań. Aby zmienić dzień, należy kliknąć małą strzałkę w dół po prawej stronie pola i wybrać datę w otwartym kalendarzu.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>Przyciski nawigacji -- Te przyciski pozwalają przechodzić między dniami o jeden dzień. Przycisk Poprzedni dzień (strzałka w lewo) cofa o jeden dzień, przycisk Następny dzień (strzałka w prawo) przechodzi o jeden dzień do przodu, a przycisk Dzisiaj (przycisk z literą „D”) wraca do dzisiejszych zadań.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>Przycisk Dodaj -- Służy do tworzenia nowego zadania.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>Ramka Szczegóły -- Ta część wyświetla tytuł i notatki zaznaczonego zadania. Aby je zmienić, należy edytować tytuł lub notatki bezpośrednio w ramce, a następnie kliknąć przycisk Aktualizuj.</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>Przycisk Zaległe -- Ten przycisk jest wyświetlany tylko wtedy, gdy co najmniej jedno zadanie jest zaległe i nie zostało oznaczone jako ukończone. Jego kliknięcie wyświetla listę wszystkich zadań, których data już minęła, a które nie zostały ukończone.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Tworzenie zadania</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Aby utworzyć nowe zadanie, należy kliknąć przycisk „Dodaj” na ekranie głównym. Otworzy się nowe okno z pytaniem o datę, do której zadanie powinno zostać ukończone, o tytuł i opis. Zaznaczenie opcji „Oznacz jako wyróżnione” nadaje zadaniu żółtą ikonę zamiast czerwonej, dzięki czemu wyróżnia się ono spośród pozostałych zadań. Po wprowadzeniu wszystkich danych należy kliknąć przycisk „Zapisz”.</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Zmiana stanu</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Aby oznaczyć zadanie jako ukończone lub w inny sposób zmienić jego stan, należy odnaleźć zadanie na liście zadań i kliknąć je prawym przyciskiem myszy. Wyświetlone menu kontekstowe pozwala oznaczyć zadanie jako ukończone, nieukończone lub wyróżnione.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Zmiana daty</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Należy odnaleźć zadanie na liście zadań i kliknąć je prawym przyciskiem myszy. Pojawi się menu kontekstowe z kilkoma sposobami nadania zadaniu nowej daty.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Na dzisiaj -- Ustawia termin zadania na dzisiaj, niezależnie od jego wcześniejszej daty.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Na jutro -- Ustawia termin zadania na jutro, niezależnie od jego wcześniejszej daty.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Odłóż -- Odkłada zadanie o 1 do 7 dni, licząc od jego własnej daty, a nie od dzisiaj. Na przykład jeśli termin zadania minął 3 dni temu, a zostanie ono odłożone o 1 dzień, nadal będzie zaległe o 2 dni; odłożenie go o 3 dni ustawia termin na dzisiaj.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Wybierz termin -- Otwiera nowe okno, w którym nową datę wybiera się z rozwijanego kalendarza.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>Okno Zaległe zadania</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Gdy termin co najmniej jednego zadania minął, a nie zostało ono ukończone, na ekranie głównym wyświetlany jest czerwony przycisk „Zaległe”. Jego kliknięcie otwiera okno Zaległe zadania, zawierające każde zaległe i nieukończone zadanie. Kliknięcie zadania na tej liście prawym przyciskiem myszy udostępnia więcej opcji.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Automatyczne uruchamianie</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Aby włączyć lub wyłączyć automatyczne uruchamianie, należy kliknąć menu „Dodatki” na ekranie głównym i wybrać „Automatyczne uruchamianie”. Pojawi się pytanie, czy Chorewell ma uruchamiać się automatycznie po zalogowaniu do pulpitu. Odpowiedź „Tak” włącza automatyczne uruchamianie: Chorewell umieszcza wpis w katalogu automatycznego uruchamiania pulpitu i od tej pory uruchamia się przy każdym zalogowaniu. Odpowiedź „Nie” je wyłącza: wpis zostaje usunięty i Chorewell przestaje uruchamiać się samoczynnie.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Ukrywanie i zamykanie</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Po uruchomieniu Chorewell umieszcza ikonę w zasobniku systemowym. W tym systemie jest to obszar powiadamiania na panelu pulpitu, a ikona pozostaje w nim do zakończenia działania programu Chorewell. Kliknięcie przycisku zamykania (X) na pasku tytułu ekranu głównego lub wybranie „Ukryj” z menu „Plik” zamyka ekran główny, ale Chorewell nadal działa w obszarze powiadamiania. Aby ponownie wyświetlić ekran główny, należy kliknąć dwukrotnie ikonę w obszarze powiadamiania (na pulpitach, których obszar powiadamiania przekazuje tylko pojedyncze kliknięcia, wystarczy jedno kliknięcie); na pulpicie bez obszaru powiadamiania należy ponownie uruchomić Chorewell, aby przywrócić ekran główny. Aby całkowicie zakończyć działanie programu, należy wybrać „Zakończ” z menu „Plik” ekranu głównego lub kliknąć ikonę w obszarze powiadamiania prawym przyciskiem myszy i wybrać „Zakończ”.</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Zapisywanie zmian</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Wszystko, co zostanie wpisane w ramce Szczegóły, jest zachowywane. Naciśnięcie klawisza Enter w polu tytułu lub kliknięcie przycisku Aktualizuj od razu to zapisuje. Jeśli zadanie zostanie opuszczone bez zapisania (inne zadanie, inny dzień, Ukryj, Zakończ lub polecenie dla innego zadania), Chorewell zapisuje je samodzielnie.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Każde zadanie musi mieć tytuł: pusty tytuł nie zostaje zapisany, Chorewell o tym informuje, a wpisany tekst pozostaje w polu. Gdy żadne zadanie nie jest zaznaczone, ramka Szczegóły jest wyszarzona.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Tak zapisaną zmianę można wycofać jak każdą inną poleceniem Cofnij (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Praca z wieloma zadaniami</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>Na liście zadań i w oknie Zaległe zadania można zaznaczyć kilka zadań naraz: przytrzymanie klawisza Shift i kliknięcie (lub naciśnięcie klawiszy strzałek) zaznacza zakres, przytrzymanie klawisza Ctrl i kliknięcie dodaje lub usuwa jedno zadanie, a naciśnięcie Ctrl+A zaznacza wszystkie.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>Polecenia menu kontekstowego działają wtedy na każde zaznaczone zadanie: oznaczają je, usuwają (Chorewell pyta raz o wszystkie) lub nadają im nową datę. Takie polecenie jest jednym krokiem do cofnięcia.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Po wykonaniu polecenia zaznaczane jest następne zadanie na liście, więc kolejne naciśnięcia klawisza Spacja oznaczają zadania jedno po drugim.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Zadania powtarzające się</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Obowiązek, który wraca, na przykład wystawianie śmieci w każdą środę, wystarczy wprowadzić tylko raz. Należy kliknąć zadanie prawym przyciskiem myszy i wybrać „Powtarzanie...” (lub dokonać wyboru w polu „Powtarzanie” podczas tworzenia zadania): co określoną liczbę dni, tygodni, miesięcy lub lat, w wybrane dni tygodnia, w określony dzień miesiąca lub na przykład w jego ostatni piątek, albo w każdy dzień roboczy; bez końca, po określonej liczbie powtórzeń lub w określonym dniu. Zadanie powtarzające się ma za tytułem okrągłą strzałkę, a ramka Szczegóły podaje, jak się ono powtarza.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Liczone od terminu zadanie zachowuje stały harmonogram. Liczone od wykonania następne powtórzenie przypada tyle dni (lub tygodni, miesięcy, lat) po dniu, w którym zadanie zostało ukończone: „podlać kwiaty 3 dni po ostatnim podlaniu”.</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Oznaczenie zadania powtarzającego się jako ukończone pozostawia je ukończone w jego dniu, a w następnym dniu z harmonogramu zadanie wraca jako otwarte. Powtórzenia, które minęły, gdy nie było wykonywane, nie kumulują się: zadanie wraca w pierwszym dniu harmonogramu po dzisiejszym. „Pomiń tym razem” przenosi je na ten dzień bez ukończenia. Każda z tych czynności jest jednym krokiem do cofnięcia.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Zadania powtarzające się zachowują swój harmonogram w eksportowanych plikach i na serwerze synchronizacji, a harmonogramy utworzone w innych programach są przenoszone razem z zadaniami. Gdy harmonogram jest bardziej złożony, niż może to pokazać okno „Powtarzanie”, okno opisuje go słowami i pozostawia bez zmian, dopóki nie zostanie wybrany inny.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Cofanie i ponawianie</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Każdą zmianę w zadaniach można wycofać: należy wybrać „Cofnij” z menu „Edycja” lub nacisnąć Ctrl+Z. „Ponów” (Ctrl+Shift+Z lub Ctrl+Y) ponownie wprowadza zmianę. Pozycja menu podaje nazwę zmiany, którą cofnie, na przykład „Cofnij: Oznacz jako ukończone”.</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>Ekran główny, okno Zaległe zadania i okno Znajdź zadania mają wspólną historię. Jeśli zadanie zostało w międzyczasie zmienione gdzie indziej (przez inny program lub przez synchronizację), ten krok nie jest cofany ponad nowszą zmianą; zamiast tego Chorewell o tym informuje.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Wyszukiwanie zadań</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Aby przeszukać zadania ze wszystkich dni, należy wybrać „Znajdź zadania...” z menu „Dodatki” lub nacisnąć Ctrl+F. Już podczas pisania lista pokazuje każde zadanie, którego tytuł lub opis zawiera wpisane słowa; wielkość liter i znaki diakrytyczne nie mają znaczenia, więc „krakow” znajduje też „Kraków”.</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Aby wyświetlić zadanie na ekranie głównym w jego dniu, należy kliknąć je dwukrotnie na liście lub zaznaczyć je i nacisnąć Enter.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Korzystanie z klawiatury</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Wszystko w programie Chorewell można zrobić bez myszy. Na ekranie głównym: Ctrl+N dodaje zadanie, Spacja oznacza zaznaczone zadanie jako ukończone (lub ponownie jako nieukończone), Delete je usuwa, klawisz Menu lub Shift+F10 otwiera jego menu, Alt+Strzałka w lewo i Alt+Strzałka w prawo przechodzą do poprzedniego i następnego dnia, Alt+Home przechodzi do dzisiaj.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z cofa, Ctrl+Shift+Z lub Ctrl+Y ponawia, Ctrl+F wyszukuje zadania, F1 wyświetla tę pomoc, F10 otwiera menu, Escape ukrywa ekran główny, a Ctrl+Q kończy działanie programu. Escape zamyka również to okno pomocy i okna dialogowe.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Eksport i import</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>„Eksportuj zadania...” w menu „Dodatki” zapisuje wszystkie zadania do pliku iCalendar (.ics), który mogą odczytać programy do obsługi kalendarzy i zadań. „Importuj zadania...” wczytuje taki plik: zadania pochodzące z programu Chorewell są aktualizowane, a pozostałe dodawane. Import jest jednym krokiem do cofnięcia.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell może synchronizować zadania z serwerem CalDAV (Nextcloud, Radicale, Fastmail, iCloud i inne). Należy wybrać „Ustawienia synchronizacji...” z menu „Dodatki” i podać adres serwera, nazwę użytkownika oraz hasło; Chorewell odnajdzie tam listy zadań. Hasło jest przechowywane w magazynie haseł pulpitu, nigdy w pliku.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>Następnie Chorewell synchronizuje zadania krótko po uruchomieniu, co 15 minut (lub zgodnie z ustawieniem), kilka sekund po każdej zmianie oraz po każdym wybraniu „Synchronizuj teraz”.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Gdy w menu „Dodatki” zaznaczona jest opcja „Przypominaj o zadaniach do wykonania”, Chorewell raz dziennie informuje przez powiadomienia pulpitu, które zadania są do wykonania, a które są zaległe. Przycisk „Pokaż zadania” w powiadomieniu otwiera ekran główny.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>Wiersz poleceń</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>W terminalu polecenie Chorewell działa na tych samych zadaniach: na przykład „Chorewell add &quot;Podlać kwiaty&quot; --due tomorrow”, „Chorewell list”, „Chorewell done 12”, „Chorewell export tasks.ics” i „Chorewell sync”. „Chorewell --help” wyświetla listę wszystkich poleceń, a „man Chorewell” je objaśnia.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Deinstalator</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell nie może uruchomić CWL: %1/CWL nie istnieje lub nie jest programem.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell nie może uruchomić CWL: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell nie może uruchomić CWL (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL zakończył działanie przed osiągnięciem gotowości (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell nie może połączyć się z CWL: brak magistrali sesji D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell nie może połączyć się z CWL.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell nie może połączyć się z CWL.
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>Poprzedni dzień</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Następny dzień</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>Zadania z terminem na wyświetlany dzień</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Zapisuje tytuł i opis</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Pokaż zadania</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Pokaż zaległe</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Przypominaj o zadaniach do wykonania</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n zadanie na dzisiaj</numerusform>
            <numerusform>%n zadania na dzisiaj</numerusform>
            <numerusform>%n zadań na dzisiaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n zaległe</numerusform>
            <numerusform>%n zaległe</numerusform>
            <numerusform>%n zaległych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n zaległe zadanie</numerusform>
            <numerusform>%n zaległe zadania</numerusform>
            <numerusform>%n zaległych zadań</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środę</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobotę</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>niedzielę</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>pierwszym</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugim</translation>
    </message>
    <message>
        <source>third</source>
        <translation>trzecim</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>czwartym</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>w dni robocze</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>ostatnim</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1, ostatniego dnia miesiąca</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1, %2. dnia miesiąca</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1 w %3 w %2 tygodniu miesiąca</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 od wykonania</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, do %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>codziennie</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>co %n dzień</numerusform>
            <numerusform>co %n dni</numerusform>
            <numerusform>co %n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>co tydzień</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>co %n tydzień</numerusform>
            <numerusform>co %n tygodnie</numerusform>
            <numerusform>co %n tygodni</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>co miesiąc</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>co %n miesiąc</numerusform>
            <numerusform>co %n miesiące</numerusform>
            <numerusform>co %n miesięcy</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>co roku</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>co %n rok</numerusform>
            <numerusform>co %n lata</numerusform>
            <numerusform>co %n lat</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, tylko ten raz</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, jeszcze %n raz</numerusform>
            <numerusform>, jeszcze %n razy</numerusform>
            <numerusform>, jeszcze %n razy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>magazyn haseł odmówił dostępu</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>w tym środowisku nie jest dostępny żaden magazyn haseł (org.freedesktop.secrets)</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>nie można połączyć się z magazynem haseł</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Hasło nie zostało zapisane: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Nie można odczytać hasła: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Nie można usunąć hasła: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Nie można zarejestrować ścieżki programu: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Nie można utworzyć katalogu dla %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Nieprawidłowy scenariusz instalacji.

W przypadku próby przeprowadzenia tej instalacji z płyty CD lub innego napędu chronionego przed zapisem należy przenieść pakiet instalacyjny do katalogu głównego komputera.  Zwykle jest to C:\

Jeśli pakiet znajduje się już na dysku lokalnym, należy upewnić się, że administrator komputera nadał uprawnienia do tworzenia, edytowania i usuwania plików oraz do instalowania programów i rejestrowania plików .dll i .ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Instalator Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>ukończone</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>wyróżnione</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>nieukończone</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, powtarzane %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>BŁĄD:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>Baza zadań nie jest bazą danych SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Przepełnienie: licznik %1 osiągnął największą wartość.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>BŁĄD:
Termin nie jest prawidłową datą.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>Zadanie %1 nie jest powtarzane.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>Termin nie jest prawidłową datą.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 już istnieje.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Inny program zapisuje plik zadań; należy spróbować ponownie.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>Sterownik bazy danych SQLite nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>Nie można otworzyć bazy zadań %1: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>Nie można ponownie otworzyć bazy zadań %1 wewnątrz transakcji.</translation>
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
            <numerusform>%n wysłane</numerusform>
            <numerusform>%n wysłane</numerusform>
            <numerusform>%n wysłanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n odebrane</numerusform>
            <numerusform>%n odebrane</numerusform>
            <numerusform>%n odebranych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n konflikt</numerusform>
            <numerusform>%n konflikty</numerusform>
            <numerusform>%n konfliktów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie można otworzyć pliku stanu synchronizacji %1: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Oznacz jako wyróżnione</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Usuń wyróżnienie</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Oznacz jako nieukończone</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>BŁĄD:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Pomiń tym razem</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Dodaj nowe zadanie</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Odłóż o %n dzień</numerusform>
            <numerusform>Odłóż o %n dni</numerusform>
            <numerusform>Odłóż o %n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell nie jest zainstalowany w %1: nie ma tam dziennika instalacji „%2”. Nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Dziennik instalacji w %1 nie opisuje tego katalogu, więc nie można mu ufać. Nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Usunąć również bazę zadań?

%1

Zawiera ona wszystkie zadania. Aby ją zachować, należy odpowiedzieć Nie.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell został usunięty. Baza zadań została zachowana w %1; aby usunąć ją później, należy uruchomić tam deinstalator.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell został usunięty.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Te wpisy dziennika instalacji znajdują się poza instalacją i zostały pozostawione bez zmian:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Odinstaluj Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>Deinstalator przerwał pracę: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>„%1” nie jest adresem serwera.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>„%1” nie jest adresem http ani https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell nie wysyła nazwy użytkownika i hasła bez szyfrowania do %1: należy użyć adresu https lub zezwolić na zwykłe http dla tego serwera w oknie Ustawienia synchronizacji.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell nie wysłał żądania %1 %2: jego nagłówek %3 zawierał znak końca wiersza.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 wysłał odpowiedź większą niż %2 MiB, czyli więcej, niż Chorewell odczytuje.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 nie zakończył odpowiedzi w ciągu %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>Certyfikat %1 nie jest zaufany (%2), więc Chorewell nie nawiązał połączenia.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>Nie można połączyć się z %1: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>%1 odrzucił nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 odmówił dostępu do %2 (403 Forbidden): nazwa użytkownika lub hasło zostały odrzucone dla tego zasobu.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 zgłosił błąd (%2) przy %3 %4; należy spróbować ponownie później.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 odpowiedział %2 na %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>Wyszukiwanie list zadań zostało rozpoczęte od nowa.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 wysłał odpowiedź, której nie można odczytać (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 nie ma list zadań dla tego użytkownika.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 nie wysłał właściwości dla %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>Pod adresem %1 nie znaleziono serwera kalendarza dla zadań.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>Synchronizacja z %1 trwała dłużej niż %2 i została przerwana; następna synchronizacja będzie kontynuowana od miejsca przerwania.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>Synchronizacja nie jest skonfigurowana: należy najpierw wybrać serwer i listę zadań.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 wysłał odpowiedź, której nie można odczytać (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 wysłał odpowiedź, której nie można odczytać (brak tokenu synchronizacji).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>Nie można odczytać zadania %1 na %2: jego ETag nie jest znacznikiem encji.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>Nie można odczytać zadania %1 na %2: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (konflikt)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 wciąż odrzucał zmiany zadań, które zostały tam w międzyczasie zmienione; następna synchronizacja spróbuje ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 nie ma już %2 z %n synchronizowanego zadania. Chorewell nie usunął tutaj żadnego z nich na wypadek, gdyby serwer je utracił lub lista zadań była niewłaściwa: aby je usunąć, należy na to zezwolić w oknie Ustawienia synchronizacji (lub uruchomić „Chorewell sync --allow-mass-delete”).</numerusform>
            <numerusform>%1 nie ma już %2 z %n synchronizowanych zadań. Chorewell nie usunął tutaj żadnego z nich na wypadek, gdyby serwer je utracił lub lista zadań była niewłaściwa: aby je usunąć, należy na to zezwolić w oknie Ustawienia synchronizacji (lub uruchomić „Chorewell sync --allow-mass-delete”).</numerusform>
            <numerusform>%1 nie ma już %2 z %n synchronizowanych zadań. Chorewell nie usunął tutaj żadnego z nich na wypadek, gdyby serwer je utracił lub lista zadań była niewłaściwa: aby je usunąć, należy na to zezwolić w oknie Ustawienia synchronizacji (lub uruchomić „Chorewell sync --allow-mass-delete”).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell nie może połączyć się z CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>bez opóźnienia</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Dni opóźnienia</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Znajdź zadania</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Słowa w tytule lub opisie</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Znalezione zadania</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Nie znaleziono zadań</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>Znaleziono %n zadanie</numerusform>
            <numerusform>Znaleziono %n zadania</numerusform>
            <numerusform>Znaleziono %n zadań</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>To środowisko nie ma obszaru powiadamiania: „Ukryj” umieszcza to okno na pasku zadań, Chorewell nadal działa w tle, a ponowne uruchomienie programu Chorewell przywraca okno.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>Bazę zadań %1 można tylko odczytywać: nie można zapisać nowych zadań ani zmian w zadaniach.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Poprzedni dzień</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Następny dzień</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>Zaległe</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Dodaj nowe zadanie...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Wyświetl pomoc</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Automatyczne uruchamianie</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Menu nowego zadania</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Należy wpisać tytuł</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Powtarzane %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n zaległe</numerusform>
            <numerusform>%n zaległe</numerusform>
            <numerusform>%n zaległych</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Czy Chorewell ma uruchamiać się automatycznie po zalogowaniu?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Automatyczne uruchamianie włączone</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Automatyczne uruchamianie wyłączone</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Nowy termin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Nieprawidłowa data</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Termin:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Oznacz jako wyróżnione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Nieprawidłowa data</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Należy wpisać tytuł</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>NIEUKOŃCZONE</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>WYRÓŻNIONE</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>UKOŃCZONE</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Zaległe zadania</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Dni opóźnienia</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Powtarzane %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, powtarzane %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu obszaru powiadamiania</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Ukryj zadania</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Pokaż zadania</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Nazwa programu:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Wersja wirtualna:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Wersja dokładna:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Witryna Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Pytania, uwagi, pomoc techniczna:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>O programie %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Temat pomocy:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Tylko test dostępu do danych uruchomiony przez Setup może ustawić tytuł okna sprawdzania.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>Test ADO: SUKCES</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Wskaż katalog</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Katalog instalacji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Akceptuj katalog</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Menu folderów</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Instalacja przygotowana przez Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Ten kreator przeprowadzi przez proces instalacji.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Za chwilę zostanie zainstalowany program %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Nie można zarejestrować wymaganego pliku.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup nie może sprawdzić tego komputera: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Licencja użytkownika końcowego</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Przed kontynuowaniem należy przeczytać umowę licencyjną...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>Po przeczytaniu akceptuję wszystkie postanowienia umowy licencyjnej.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>AKCEPTACJA LICENCJI.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>KONTYNUOWANIE TEJ INSTALACJI ALBO INSTALOWANIE, KOPIOWANIE LUB INNE KORZYSTANIE Z OPROGRAMOWANIA OZNACZA ZGODĘ NA PRZESTRZEGANIE WSZYSTKICH WARUNKÓW TEJ LICENCJI. W PRZYPADKU BRAKU ZGODY NA TE WARUNKI NALEŻY TERAZ ANULOWAĆ INSTALACJĘ I NIE KORZYSTAĆ Z OPROGRAMOWANIA.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>Wolno zainstalować i używać jednej kopii oprogramowania na jednym komputerze. Każdej kopii dotyczą następujące ograniczenia:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>ZABRANIA SIĘ ODTWARZANIA KODU ŹRÓDŁOWEGO, DEKOMPILOWANIA I DEZASEMBLOWANIA OPROGRAMOWANIA, Z WYJĄTKIEM SYTUACJI, W KTÓRYCH WYRAŹNIE ZEZWALA NA TO OBOWIĄZUJĄCE PRAWO.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>ZABRANIA SIĘ MODYFIKOWANIA, WYNAJMOWANIA, LEASINGOWANIA I UŻYCZANIA OPROGRAMOWANIA ORAZ TWORZENIA OPARTYCH NA NIM UTWORÓW ZALEŻNYCH.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>WARUNKI LICENCJI</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Niniejsze warunki licencji regulują Używanie programu %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Udzielenie licencji.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 udziela niewyłącznej i niezbywalnej licencji na używanie jednej kopii oprogramowania na jednym komputerze. „Używanie” oznacza przechowywanie, wczytywanie, instalowanie i uruchamianie oprogramowania.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Własność.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>Oprogramowanie jest własnością %1, do którego należą również prawa autorskie. Licencja nie przenosi tytułu prawnego ani własności oprogramowania i nie stanowi sprzedaży jakichkolwiek praw do niego.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Kopie i adaptacje.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>Wolno wykonać jedną kopię oprogramowania wyłącznie do celów archiwalnych. Każda kopia musi zawierać informacje o prawach autorskich %1. W żaden inny sposób nie wolno kopiować ani adaptować oprogramowania.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Zakaz dezasemblacji.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>Nie wolno dezasemblować ani dekompilować oprogramowania bez uprzedniej pisemnej zgody %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Przeniesienie.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Licencja wygasa z chwilą przeniesienia oprogramowania. Wolno je przenieść tylko razem z niniejszymi warunkami, bez zachowania jakiejkolwiek kopii, i tylko za pisemną zgodą %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Rozwiązanie.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 może rozwiązać tę licencję w razie nieprzestrzegania któregokolwiek z jej warunków. Po jej rozwiązaniu należy zniszczyć oprogramowanie wraz ze wszystkimi jego kopiami.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Wymogi eksportowe.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>Nie wolno eksportować ani reeksportować oprogramowania ani żadnej jego kopii z naruszeniem mających do niego zastosowanie przepisów i zasad eksportowych.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Zakończono...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalacja zakończona</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Instalacja</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Brak wymaganego komponentu</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Aby ten program działał prawidłowo, na komputerze musi być zainstalowany Microsoft MDAC 2.5 lub nowszy.  Jest to bezpłatny komponent dostępny u firmy Microsoft.  Przy łączu szerokopasmowym pobranie wymaganego pliku trwa zwykle mniej niż 2 minuty. Przy połączeniu modemowym może potrwać nawet 20 minut.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Należy dokonać wyboru</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>Zainstaluj MDAC 2.5   (zalecane)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Kontynuuj instalację bez MDAC i zainstaluj MDAC później ręcznie</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Przerwij instalację</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Czy na pewno przerwać całą instalację?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Pomijanie instalacji MDAC nie jest zalecane.  Ten program może nie działać prawidłowo. 

Czy na pewno pominąć instalację MDAC?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>UWAGA:
Po zainstalowaniu MDAC należy ponownie uruchomić instalację programu %1.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Katalog instalacji</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Dodaj do menu Start</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Tylko ten użytkownik</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Nie dodawaj do menu Start</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Utwórz ikonę na pulpicie</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Nie dodawaj ikony na pulpicie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Należy wybrać katalog instalacji</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie można utworzyć katalogu %1.
Należy wybrać inny katalog</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie można zapisywać w katalogu %1.
Należy wybrać inny katalog</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>Test ADO</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>Sprawdzanie komponentów ADO...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Instalator Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Inicjowanie...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Tworzenie katalogów...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Rejestrowanie bibliotek DLL...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Kopiowanie plików...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Weryfikowanie plików...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Tworzenie skrótów...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Zapisywanie dziennika instalacji...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Porządkowanie...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalacja zakończona</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup zatrzymał się na etapie „%1”: nie można było umieścić na miejscu:

%2

Chorewell nie został zainstalowany w całości i nie został uruchomiony.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>Synchronizacja nie jest skonfigurowana: należy wybrać serwer i listę zadań w menu Dodatki &gt; Ustawienia synchronizacji... lub uruchomić „Chorewell sync --setup URL USER”.</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Trwa już inna synchronizacja tego pliku zadań; ta została pominięta.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>W magazynie haseł nie zapisano hasła dla %1: należy je wpisać w menu Dodatki &gt; Ustawienia synchronizacji... lub ponownie uruchomić „Chorewell sync --setup”.</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Ustawienia synchronizacji</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Znajdź listy zadań</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Lista zadań</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>tylko ręcznie</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Synchronizuj co</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Ostatnia synchronizacja</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Adres serwera:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Lista zadań:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>&amp;Synchronizuj co:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Ostatnia synchronizacja:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronizowanie...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: niepowodzenie: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Należy wpisać adres serwera, na przykład https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Nazwę użytkownika i hasło należy wpisać we właściwych polach, a nie w adresie.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 to zwykły adres http: nazwa użytkownika, hasło i zadania byłyby przesyłane przez sieć bez szyfrowania i mogłyby zostać odczytane przez innych. Czy mimo to go użyć?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Aby synchronizować bezpiecznie, należy użyć adresu https.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Należy najpierw wpisać nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Wyszukiwanie list zadań...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>Serwer nie ma list zadań dla tego użytkownika.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Znaleziono jedną listę zadań.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Należy najpierw wyszukać listy zadań i wybrać jedną z nich.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Ustawienia synchronizacji...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> min</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>Znaleziono %n listę zadań: należy wybrać listę do synchronizacji.</numerusform>
            <numerusform>Znaleziono %n listy zadań: należy wybrać listę do synchronizacji.</numerusform>
            <numerusform>Znaleziono %n list zadań: należy wybrać listę do synchronizacji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Usunąć tutaj również to %n zadanie?</numerusform>
            <numerusform>

Usunąć tutaj również te %n zadania?</numerusform>
            <numerusform>

Usunąć tutaj również te %n zadań?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>so</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>nd</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>dzień/dni</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>tydzień/tygodnie</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>miesiąc/miesiące</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>rok/lata</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Powtarzanie:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>W dni robocze</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>co</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Co ile</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>w dni</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>w dniu miesiąca z terminu</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>w dniu</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dzień miesiąca</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>w</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>pierwszy</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugi</translation>
    </message>
    <message>
        <source>third</source>
        <translation>trzeci</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>czwarty</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ostatni</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Który tydzień</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Koniec:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>po</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>w dniu</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> powtórzeniach</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Ostatni dzień</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Liczone od:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>terminu</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>wykonania</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Ustawione gdzie indziej</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Oznacz jako wyróżnione</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Usuń wyróżnienie</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Oznacz jako nieukończone</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Na dzisiaj</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Na jutro</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Odłóż</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Wybierz termin...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Wybierz termin</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Powtarzanie...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Pomiń tym razem</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Nowy termin</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Usunąć to %n zadanie?</numerusform>
            <numerusform>Usunąć te %n zadania?</numerusform>
            <numerusform>Usunąć te %n zadań?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Nie można ponowić „%1”: zadanie zostało w międzyczasie zmienione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>Nie można cofnąć „%1”: zadanie zostało w międzyczasie zmienione.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Poprzednie żądanie jest nadal wykonywane</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>Nieprawidłowy adres URL</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Żądanie zostało anulowane</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>Stan HTTP %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Niezgodność typów</translation>
    </message>
</context>
</TS>
