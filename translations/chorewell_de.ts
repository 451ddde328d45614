<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>AUFGABENLISTE</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Aufgaben exportieren</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Aufgaben importieren</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Aufgaben importieren</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Aufgaben exportieren …</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Aufgaben importieren …</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>die Datei ist größer als %1 GiB, das Höchste, was eine Kalenderdatei enthalten darf</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>die Zeile ist länger als %1 MiB, das Höchste, was eine Kalenderzeile enthalten darf</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>die Datei endet vor END:%1 (BEGIN:%1 steht in Zeile %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>die Datei enthält keinen Kalender (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>die Zeile enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist nicht in UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>dies ist keine iCalendar-Zeile: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>ein Kalender beginnt mit BEGIN:VCALENDAR, nicht mit %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>Komponenten sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 ohne BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 schließt nicht BEGIN:%2 aus Zeile %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>BEGIN:%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>Text außerhalb von BEGIN:VCALENDAR und END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>diese Zeile kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 ist kein Tag im Kalender</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>das %1, das hier beginnt, kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>im VTODO, das hier beginnt, %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>der Kalender konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(kein Titel)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n Aufgabe exportiert</numerusform>
            <numerusform>%n Aufgaben exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n hinzugefügt</numerusform>
            <numerusform>%n hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n aktualisiert</numerusform>
            <numerusform>%n aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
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
            <numerusform>%n unverändert</numerusform>
            <numerusform>%n unverändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>„%1“ ist keine Wiederholungsregel (eine RRULE wie FREQ=WEEKLY;BYDAY=WE oder Wörter wie daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>„%1“ ist keine Aufgaben-ID (eine ganze Zahl größer als 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>„%1“ ist kein Tag (YYYY-MM-DD, today, tomorrow, yesterday, +N oder -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version nimmt keine Argumente an</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 wurde zweimal angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>„%1“ ist keine Option von %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 braucht zwei Argumente</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 braucht ein Argument</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>zu viele Argumente für %1: „%2“</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Bitte geben Sie einen Titel ein</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from nimmt due oder done an, nicht „%1“</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from gehört zu --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list nimmt eines von DAY, --past-due oder --all an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>„%1“ ist keine Anzahl von Tagen (eine ganze Zahl größer als 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export braucht einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import braucht einen Dateinamen oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete gilt für sync, nicht für sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync nimmt keine Argumente an (zum Einrichten: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup braucht URL und USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL darf kein Passwort enthalten: Es wird von der Standardeingabe gelesen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>„%1“ ist keine Serveradresse (eine http://- oder https://-URL)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup braucht einen Benutzernamen</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Aufruf: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Ohne Befehl wird das Hauptfenster angezeigt. Mit einem Befehl wird direkt mit der Aufgabendatei
gearbeitet und das Ergebnis ausgegeben; es öffnet sich nie ein Fenster.</translation>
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
        <translation>Befehle:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         eine Aufgabe hinzufügen (heute fällig, sofern --due nichts anderes angibt);
                         gibt ihre ID aus
  list [DAY | --past-due | --all] [--json]
                         die an DAY fälligen Aufgaben auflisten (Vorgabe: heute), alle überfälligen
                         Aufgaben mit ihren Tagen Verspätung oder alle Aufgaben
  show ID [--json]       eine Aufgabe vollständig anzeigen
  done ID                die Aufgabe als erledigt markieren; eine wiederkehrende Aufgabe bleibt an
                         ihrem Tag erledigt und rückt auf ihren nächsten Termin vor
  undone ID              die Aufgabe als unerledigt markieren (hebt auch die Hervorhebung auf)
  special ID             die Aufgabe hervorheben
  delete ID              die Aufgabe löschen
  move ID DAY            die Aufgabe an DAY fällig machen
  procrastinate ID N     die Aufgabe N Tage nach ihrem eigenen Fälligkeitstag fällig machen
  repeat ID RULE|never   die Aufgabe nach RULE wiederholen oder ihre Wiederholung beenden
  skip ID                eine wiederkehrende Aufgabe auf ihren nächsten Termin verschieben, ohne sie
                         zu erledigen
  export FILE | -        alle Aufgaben in eine iCalendar-Datei schreiben (- für die Standardausgabe)
  import FILE | -        Aufgaben aus den VTODOs einer iCalendar-Datei hinzufügen oder aktualisieren
                         (- für die Standardeingabe); gibt „N hinzugefügt, M aktualisiert,
                         K übersprungen“ aus
  sync                   die Änderungen dieser Datei an die Aufgabenliste auf dem Server senden und
                         deren Änderungen abholen; gibt „N gesendet, M empfangen, K Konflikte“ aus
  sync --allow-mass-delete  dasselbe, auch wenn der Server die meisten synchronisierten Aufgaben
                         verloren hat (ohne diese Option löscht eine solche Synchronisation hier
                         keine davon und meldet das)
  sync --setup URL USER  die Aufgabenliste unter der Serveradresse URL für USER suchen und beides
                         für die Synchronisation speichern; das Passwort wird von der
                         Standardeingabe gelesen und im Geheimnisdienst der Arbeitsumgebung
                         aufbewahrt
  --help                 diesen Text anzeigen
  --version              die Version anzeigen</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY ist YYYY-MM-DD, today, tomorrow, yesterday, +N oder -N (N Tage ab heute).
ID ist die Nummer, die add ausgibt und list anzeigt. Schreiben Sie -- vor einen TITLE, der mit „-“
beginnt.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json gibt ein Array von Objekten aus mit id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; oder &quot;special&quot;), daysLate (0, außer die Aufgabe ist überfällig), repeat
(die RRULE der Aufgabe oder null) und repeatFrom (&quot;due&quot; oder &quot;done&quot; oder null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE ist ein iCalendar-RRULE-Wert (FREQ=WEEKLY;BYDAY=WE) oder Wörter: daily, weekly, monthly,
yearly, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Eine Aufgabe wiederholt sich ab ihrem Fälligkeitstag (ein fester
Zeitplan: der erste Termin nach dem späteren von ihrem Tag und heute), es sei denn,
--repeat-from done zählt ab dem Tag, an dem sie erledigt wird.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>Der Import liest jedes VTODO: SUMMARY ist der Titel, DESCRIPTION die Beschreibung, der Tag ist der
von DUE (sonst der von DTSTART, sonst heute), STATUS:COMPLETED macht die Aufgabe erledigt,
andernfalls macht PRIORITY 1 bis 4 sie hervorgehoben. Andere Komponenten (Termine, Journaleinträge)
werden als übersprungen gezählt. Ein VTODO, dessen UID bereits zu einer Aufgabe gehört (von hier
exportiert oder schon einmal importiert), aktualisiert diese Aufgabe. Eine Datei, die nicht gelesen
werden kann, ändert nichts, und die Fehlermeldung nennt ihre Zeile. Die UIDs werden in
Chorewell.sync neben der Aufgabendatei gespeichert.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Die Synchronisation funktioniert mit einem CalDAV-Server (Nextcloud, Radicale, Fastmail, iCloud und
andere). URL kann die Adresse des Servers oder die Adresse der Aufgabenliste selbst sein. Hat der
Server mehrere Aufgabenlisten, listet sync --setup sie auf und endet mit Status 1: Führen Sie es
erneut mit der Adresse der gewünschten Liste aus. Einfaches http wird nur zu diesem Rechner
akzeptiert (localhost, 127.0.0.1, ::1); für alles andere verwenden Sie https oder erlauben einfaches
http unter Extras &gt; Synchronisationseinstellungen … im Hauptfenster. Dieselben Einstellungen nutzt
das Hauptfenster, das außerdem von selbst alle 15 Minuten synchronisiert (wie dort eingestellt).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Rückgabewert: 0 Erfolg, 1 die Arbeit ist fehlgeschlagen (der Grund steht in der Standardfehlerausgabe),
2 ein Aufruffehler.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>hervorgehoben</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>unerledigt</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>Fällig:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Tage überfällig:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Es gibt keine Aufgabe mit der ID %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Dieses Programm kann nicht synchronisieren.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>Aufgabe %1 wiederholt sich nicht noch einmal.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>die Standardeingabe kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
„Chorewell --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: Die Standardausgabe konnte nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Einfaches http zu %1 würde das Passwort und die Aufgaben unverschlüsselt senden: Verwenden Sie eine https-Adresse oder erlauben Sie einfaches http für diesen Server unter Extras &gt; Synchronisationseinstellungen … im Hauptfenster.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Auf der Standardeingabe wurde kein Passwort angegeben.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>Unter %1 wurden keine Aufgabenlisten gefunden.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>Die Synchronisation ist mit der Aufgabenliste unter %1 eingerichtet.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>Die Synchronisation ist mit der Aufgabenliste „%1“ unter %2 eingerichtet.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n Tag überfällig)</numerusform>
            <numerusform>  (%n Tage überfällig)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>Aufgabe %1 kann nicht um %n Tag aufgeschoben werden.</numerusform>
            <numerusform>Aufgabe %1 kann nicht um %n Tage aufgeschoben werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n Aufgabe exportiert
</numerusform>
            <numerusform>%n Aufgaben exportiert
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>chorewell-sync konnte nicht gestartet werden (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync führt nur „Chorewell sync“ aus; siehe „Chorewell --help“.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 enthält %n Aufgabenliste. Führen Sie „Chorewell sync --setup URL USER“ erneut mit der Adresse der Liste aus, mit der synchronisiert werden soll:
</numerusform>
            <numerusform>%1 enthält %n Aufgabenlisten. Führen Sie „Chorewell sync --setup URL USER“ erneut mit der Adresse der Liste aus, mit der synchronisiert werden soll:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>die Antwort ist kein WebDAV-Multistatus</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Aufgaben suchen …</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>Das Hauptfenster</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>Das Hauptfenster besteht aus mehreren Teilen. Im Folgenden finden Sie eine Liste der Elemente des Hauptfensters, jeweils mit einer kurzen Erklärung, wozu es dient und wie Sie es verwenden.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>Die Aufgabenliste – Der große weiße Bereich auf der linken Seite des Hauptfensters zeigt alle Aufgaben eines Tages. Jede Aufgabe ist nach ihrem Status farblich gekennzeichnet: Ein rotes Symbol steht für eine Aufgabe, die noch nicht erledigt ist, ein grünes Symbol für eine erledigte Aufgabe und ein gelbes Symbol für eine hervorgehobene Aufgabe, die noch nicht erledigt ist. Klicken Sie auf eine Aufgabe, um ihre Notizen im Bereich „Details“ zu sehen. Klicken Sie mit der rechten Maustaste auf eine Aufgabe, um weitere Möglichkeiten zu erhalten, etwa um sie als erledigt zu markieren oder ihr ein neues Datum zu geben.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>Die Datumsauswahl – Mit diesem Feld legen Sie fest, für welchen Tag die Aufgabenliste die Aufgaben anzeigt. Um den Tag zu wechseln, klicken Sie auf den kleinen Pfeil nach unten am rechten Ende des Feldes und wählen Sie im sich öffnenden Kalender ein Datum aus.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>Die Navigationsknöpfe – Mit diesen Knöpfen wechseln Sie Tag für Tag. Der Knopf „Vorheriger Tag“ (der Pfeil nach links) geht einen Tag zurück, der Knopf „Nächster Tag“ (der Pfeil nach rechts) einen Tag vor, und der Knopf „Heute“ (der Knopf mit der Aufschrift „H“) bringt Sie zu den Aufgaben von heute zurück.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>Der Knopf „Neu hinzufügen“ – Mit diesem Knopf legen Sie eine neue Aufgabe an.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>Der Bereich „Details“ – Dieser Bereich zeigt den Titel und die Notizen der ausgewählten Aufgabe. Um sie zu ändern, bearbeiten Sie den Titel oder die Notizen direkt in diesem Bereich und klicken Sie anschließend auf den Knopf „Übernehmen“.</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>Der Knopf „Überfällig“ – Dieser Knopf wird nur angezeigt, wenn eine oder mehrere Aufgaben überfällig sind und nicht als erledigt markiert wurden. Klicken Sie darauf, um eine Liste aller Aufgaben zu sehen, deren Fälligkeitsdatum verstrichen ist und die nicht erledigt sind.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Eine Aufgabe anlegen</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Um eine neue Aufgabe anzulegen, klicken Sie im Hauptfenster auf den Knopf „Neu hinzufügen“. Es öffnet sich ein neues Fenster, in dem Sie das Datum, bis zu dem die Aufgabe erledigt sein soll, einen Titel und eine Beschreibung eingeben. Aktivieren Sie die Option „Hervorheben“, damit die Aufgabe ein gelbes statt eines roten Symbols erhält und sich so von Ihren anderen Aufgaben abhebt. Wenn alles eingegeben ist, klicken Sie auf den Knopf „Speichern“.</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Den Status ändern</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Um eine Aufgabe als erledigt zu markieren oder ihren Status anderweitig zu ändern, suchen Sie die Aufgabe in der Aufgabenliste und klicken Sie mit der rechten Maustaste darauf. Im daraufhin erscheinenden Kontextmenü können Sie die Aufgabe als erledigt, unerledigt oder hervorgehoben markieren.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Das Datum ändern</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Suchen Sie die Aufgabe in der Aufgabenliste und klicken Sie mit der rechten Maustaste darauf. Es erscheint ein Kontextmenü mit mehreren Möglichkeiten, der Aufgabe ein neues Datum zu geben.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Heute fällig – Macht die Aufgabe heute fällig, unabhängig davon, welches Datum sie vorher hatte.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Morgen fällig – Macht die Aufgabe morgen fällig, unabhängig davon, welches Datum sie vorher hatte.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Aufschieben – Verschiebt die Aufgabe um 1 bis 7 Tage, gerechnet von ihrem eigenen Datum und nicht von heute. Ein Beispiel: War eine Aufgabe vor 3 Tagen fällig und Sie schieben sie um 1 Tag auf, ist sie immer noch seit 2 Tagen überfällig; schieben Sie sie um 3 Tage auf, ist sie heute fällig.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Fälligkeitsdatum wählen – Öffnet ein neues Fenster, in dem Sie das neue Datum aus einem aufklappbaren Kalender auswählen.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>Das Fenster „Überfällige Aufgaben“</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Sobald eine oder mehrere Aufgaben ihr Fälligkeitsdatum überschritten haben, ohne erledigt worden zu sein, wird im Hauptfenster der rote Knopf „Überfällig“ angezeigt. Klicken Sie darauf, um das Fenster „Überfällige Aufgaben“ zu öffnen, das alle überfälligen, nicht erledigten Aufgaben auflistet. Klicken Sie in dieser Liste mit der rechten Maustaste auf eine Aufgabe, um weitere Möglichkeiten zu erhalten.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Autostart-Option</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Um den Autostart ein- oder auszuschalten, klicken Sie im Hauptfenster auf das Menü „Extras“ und wählen Sie „Autostart-Optionen“. Sie werden gefragt, ob Chorewell automatisch starten soll, wenn Sie sich an Ihrer Arbeitsumgebung anmelden. Antworten Sie mit „Ja“, um den Autostart einzuschalten: Chorewell legt einen Starteintrag im Autostart-Ordner Ihrer Arbeitsumgebung an und startet von da an bei jeder Anmeldung. Antworten Sie mit „Nein“, um ihn auszuschalten: Der Eintrag wird entfernt und Chorewell startet nicht mehr von selbst.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Ausblenden und Beenden</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Wenn Chorewell gestartet wird, erscheint ein Symbol im Systemabschnitt. Auf diesem System ist das das Benachrichtigungsfeld in der Leiste Ihrer Arbeitsumgebung, und das Symbol bleibt dort, bis Chorewell beendet wird. Wenn Sie auf den Schließen-Knopf (X) in der Titelleiste des Hauptfensters klicken oder im Menü „Datei“ den Eintrag „Ausblenden“ wählen, wird das Hauptfenster geschlossen, Chorewell läuft aber im Benachrichtigungsfeld weiter. Doppelklicken Sie auf das Symbol im Benachrichtigungsfeld, um das Hauptfenster wieder anzuzeigen (in Arbeitsumgebungen, deren Benachrichtigungsfeld nur einfache Klicks weitergibt, genügt ein Klick); in einer Arbeitsumgebung ohne Benachrichtigungsfeld starten Sie Chorewell erneut, um das Hauptfenster zurückzuholen. Um das Programm vollständig zu beenden, wählen Sie im Menü „Datei“ des Hauptfensters den Eintrag „Beenden“, oder klicken Sie mit der rechten Maustaste auf das Symbol im Benachrichtigungsfeld und wählen Sie „Beenden“.</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Alles, was Sie im Bereich „Details“ eingeben, bleibt erhalten. Drücken Sie die Eingabetaste im Feld „Titel“ oder klicken Sie auf „Übernehmen“, um es sofort zu speichern. Wenn Sie die Aufgabe verlassen, ohne das zu tun (zu einer anderen Aufgabe, einem anderen Tag, mit „Ausblenden“, „Beenden“ oder einem Befehl für eine andere Aufgabe), speichert Chorewell es für Sie.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Jede Aufgabe braucht einen Titel: Ein leerer Titel wird nicht gespeichert, Chorewell weist darauf hin, und der eingegebene Text bleibt im Feld stehen. Ist keine Aufgabe ausgewählt, ist der Bereich „Details“ ausgegraut.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Eine so gespeicherte Änderung lässt sich wie jede andere mit „Rückgängig“ (Strg+Z) zurücknehmen.</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Mit vielen Aufgaben arbeiten</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>In der Aufgabenliste und im Fenster „Überfällige Aufgaben“ können Sie mehrere Aufgaben gleichzeitig auswählen: Halten Sie die Umschalttaste gedrückt und klicken Sie (oder drücken Sie die Pfeiltasten), um einen Bereich auszuwählen; halten Sie Strg gedrückt und klicken Sie, um eine einzelne Aufgabe hinzuzufügen oder zu entfernen; oder drücken Sie Strg+A, um alle auszuwählen.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>Die Befehle des Kontextmenüs wirken dann auf jede ausgewählte Aufgabe: Sie können sie markieren, löschen (Chorewell fragt einmal für alle nach) oder ihnen ein neues Datum geben. Ein solcher Befehl ist ein einziger Schritt für „Rückgängig“.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Nach einem Befehl wird die nächste Aufgabe der Liste ausgewählt, sodass Sie durch wiederholtes Drücken der Leertaste eine Aufgabe nach der anderen markieren.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Wiederkehrende Aufgaben</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Eine Aufgabe, die immer wiederkommt, etwa jeden Mittwoch den Müll hinauszustellen, müssen Sie nur einmal eingeben. Klicken Sie mit der rechten Maustaste auf die Aufgabe und wählen Sie „Wiederholen …“ (oder treffen Sie beim Anlegen die Auswahl unter „Wiederholung“): alle so und so viele Tage, Wochen, Monate oder Jahre, an ausgewählten Wochentagen, an einem bestimmten Tag des Monats oder etwa am letzten Freitag des Monats, oder an jedem Werktag. Die Wiederholung endet nie, nach einer bestimmten Anzahl von Malen oder an einem bestimmten Tag. Eine wiederkehrende Aufgabe zeigt hinter ihrem Titel einen Kreispfeil, und der Bereich „Details“ gibt an, wie sie sich wiederholt.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Vom Fälligkeitstag aus gezählt, folgt die Aufgabe einem festen Zeitplan. Von der Erledigung aus gezählt, liegt das nächste Mal so viele Tage (oder Wochen, Monate, Jahre) nach dem Tag, an dem Sie sie erledigen: „die Blumen 3 Tage nach dem letzten Gießen wieder gießen“.</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Wenn Sie eine wiederkehrende Aufgabe als erledigt markieren, bleibt sie an ihrem eigenen Tag erledigt und kommt an ihrem nächsten Tag offen wieder. Termine, die verstrichen sind, während sie nicht erledigt war, sammeln sich nicht an: Sie kommt am ersten Tag ihres Zeitplans nach dem heutigen Tag wieder. „Diesmal überspringen“ verschiebt sie auf diesen Tag, ohne sie zu erledigen. Jede dieser Aktionen ist ein einziger Schritt für „Rückgängig“.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Wiederkehrende Aufgaben behalten ihren Zeitplan in exportierten Dateien und auf Ihrem Synchronisationsserver, und Zeitpläne, die in anderen Programmen angelegt wurden, kommen mit ihren Aufgaben mit. Enthält ein Zeitplan mehr, als das Fenster „Wiederholung“ darstellen kann, beschreibt das Fenster ihn in Worten und lässt ihn unverändert, bis Sie einen anderen wählen.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Rückgängig und Wiederherstellen</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Jede Änderung an Ihren Aufgaben lässt sich zurücknehmen: Wählen Sie im Menü „Bearbeiten“ den Eintrag „Rückgängig“ oder drücken Sie Strg+Z. „Wiederherstellen“ (Strg+Umschalt+Z oder Strg+Y) führt die Änderung erneut aus. Der Menüeintrag nennt die Änderung, die er zurücknimmt, zum Beispiel „Rückgängig: Als erledigt markieren“.</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>Das Hauptfenster, das Fenster „Überfällige Aufgaben“ und das Suchfenster teilen sich einen gemeinsamen Verlauf. Wurde eine Aufgabe seitdem anderswo geändert (von einem anderen Programm oder durch eine Synchronisation), wird dieser Schritt nicht über die neuere Änderung hinweg rückgängig gemacht; Chorewell teilt Ihnen das stattdessen mit.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Aufgaben suchen</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Wählen Sie im Menü „Extras“ den Eintrag „Aufgaben suchen …“ oder drücken Sie Strg+F, um die Aufgaben aller Tage zu durchsuchen. Schon während der Eingabe zeigt die Liste jede Aufgabe, deren Titel oder Beschreibung die eingegebenen Wörter enthält; Groß- und Kleinschreibung sowie Akzente spielen keine Rolle, „cafe“ findet also auch „Café“.</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Doppelklicken Sie auf eine Aufgabe in der Liste oder wählen Sie sie aus und drücken Sie die Eingabetaste, um sie im Hauptfenster an ihrem eigenen Tag anzuzeigen.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Mit der Tastatur arbeiten</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>In Chorewell lässt sich alles ohne Maus erledigen. Im Hauptfenster: Strg+N fügt eine Aufgabe hinzu, die Leertaste markiert die ausgewählte Aufgabe als erledigt (oder wieder als unerledigt), Entf löscht sie, die Menütaste oder Umschalt+F10 öffnet ihr Menü, Alt+Links und Alt+Rechts wechseln zum vorherigen und zum nächsten Tag, Alt+Pos1 wechselt zu heute.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Strg+Z macht rückgängig, Strg+Umschalt+Z oder Strg+Y stellt wieder her, Strg+F sucht Aufgaben, F1 zeigt diese Hilfe, F10 öffnet die Menüs, Esc blendet das Hauptfenster aus und Strg+Q beendet das Programm. Esc schließt auch dieses Hilfefenster und die Dialoge.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Export und Import</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>„Aufgaben exportieren …“ im Menü „Extras“ schreibt alle Ihre Aufgaben in eine iCalendar-Datei (.ics), die Kalender- und Aufgabenprogramme lesen können. „Aufgaben importieren …“ liest eine solche Datei: Aufgaben, die aus Chorewell stammen, werden aktualisiert, alle anderen werden hinzugefügt. Ein Import ist ein einziger Schritt für „Rückgängig“.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell kann Ihre Aufgaben mit einem CalDAV-Server abgleichen (Nextcloud, Radicale, Fastmail, iCloud und andere). Wählen Sie im Menü „Extras“ den Eintrag „Synchronisationseinstellungen …“ und geben Sie die Adresse des Servers, Ihren Benutzernamen und Ihr Passwort ein; Chorewell findet dort Ihre Aufgabenlisten. Das Passwort wird im Passwortspeicher Ihrer Arbeitsumgebung aufbewahrt, niemals in einer Datei.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>Chorewell synchronisiert dann kurz nach dem Start, alle 15 Minuten (oder wie von Ihnen eingestellt), wenige Sekunden nach jeder Änderung und jedes Mal, wenn Sie „Jetzt synchronisieren“ wählen.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Ist „An fällige Aufgaben erinnern“ im Menü „Extras“ angehakt, teilt Chorewell Ihnen einmal am Tag über die Benachrichtigungen Ihrer Arbeitsumgebung mit, welche Aufgaben fällig und welche überfällig sind. Der Knopf „Aufgaben anzeigen“ in der Benachrichtigung öffnet das Hauptfenster.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>Die Befehlszeile</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>In einem Terminal arbeitet der Befehl Chorewell mit denselben Aufgaben, zum Beispiel „Chorewell add &quot;Blumen gießen&quot; --due tomorrow“, „Chorewell list“, „Chorewell done 12“, „Chorewell export tasks.ics“ und „Chorewell sync“. „Chorewell --help“ listet alle Befehle auf, und „man Chorewell“ erklärt sie.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Deinstallationsprogramm</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell konnte CWL nicht starten: %1/CWL fehlt oder ist kein Programm.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell konnte CWL nicht starten: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell konnte CWL nicht starten (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL wurde beendet, bevor es bereit war (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell kann CWL nicht erreichen: Es gibt keinen D-Bus-Sitzungsbus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell konnte CWL nicht erreichen.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell konnte CWL nicht erreichen.
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>Die am angezeigten Tag fälligen Aufgaben</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Speichert Titel und Beschreibung</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Überfällige anzeigen</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>An fällige Aufgaben erinnern</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n Aufgabe heute fällig</numerusform>
            <numerusform>%n Aufgaben heute fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n überfällig</numerusform>
            <numerusform>%n überfällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n Aufgabe überfällig</numerusform>
            <numerusform>%n Aufgaben überfällig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>jeden Werktag</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>letzten</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1 am letzten Tag</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1 am %2.</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1 am %2 %3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 nach der Erledigung</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>alle %n Tage</numerusform>
            <numerusform>alle %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>alle %n Wochen</numerusform>
            <numerusform>alle %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>jeden Monat</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>alle %n Monate</numerusform>
            <numerusform>alle %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>alle %n Jahre</numerusform>
            <numerusform>alle %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, nur dieses Mal</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, noch %n Mal</numerusform>
            <numerusform>, noch %n Mal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>der Geheimnisdienst hat den Zugriff verweigert</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>in dieser Arbeitsumgebung ist kein Geheimnisdienst (org.freedesktop.secrets) verfügbar</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>der Geheimnisdienst konnte nicht erreicht werden</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Das Passwort wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Das Passwort konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Das Passwort konnte nicht entfernt werden: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Der Programmpfad kann nicht registriert werden: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Der Ordner von %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Ungültiges Installationsszenario.

Wenn Sie versuchen, diese Installation von einer CD oder einem anderen schreibgeschützten Laufwerk aus durchzuführen, verschieben Sie das Installationspaket bitte in den Stammordner des Computers.  Das ist normalerweise C:\

Wenn sich das Paket bereits auf dem lokalen Laufwerk befindet, vergewissern Sie sich, dass Ihr Computeradministrator Ihnen die Rechte erteilt hat, Dateien zu erstellen, zu bearbeiten und zu löschen sowie Programme zu installieren und .dll- und .ocx-Dateien zu registrieren</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey-Installationsprogramm</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>hervorgehoben</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>unerledigt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, wiederholt sich %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>FEHLER:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>Die Aufgabendatenbank ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Überlauf: Der Zähler %1 hat seinen größten Wert erreicht.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>FEHLER:
Das Fälligkeitsdatum ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>Aufgabe %1 wiederholt sich nicht.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>Das Fälligkeitsdatum ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Ein anderes Programm schreibt gerade in die Aufgabendatei; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>Der SQLite-Datenbanktreiber ist nicht installiert.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>Die Aufgabendatenbank %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>Die Aufgabendatenbank %1 kann innerhalb einer Transaktion nicht erneut geöffnet werden.</translation>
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
            <numerusform>%n gesendet</numerusform>
            <numerusform>%n gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n empfangen</numerusform>
            <numerusform>%n empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n Konflikt</numerusform>
            <numerusform>%n Konflikte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Die Synchronisationsstatus-Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Nicht mehr hervorheben</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Als unerledigt markieren</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>FEHLER:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Diesmal überspringen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Neue Aufgabe hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Um %n Tag aufschieben</numerusform>
            <numerusform>Um %n Tage aufschieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell ist nicht in %1 installiert: Dort gibt es kein Installationsprotokoll „%2“. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Das Installationsprotokoll in %1 beschreibt diesen Ordner nicht und ist daher nicht vertrauenswürdig. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Auch die Aufgabendatenbank löschen?

%1

Sie enthält alle Ihre Aufgaben. Antworten Sie mit „Nein“, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell wurde entfernt. Ihre Aufgabendatenbank wurde in %1 behalten; führen Sie das Deinstallationsprogramm dort aus, um sie später zu entfernen.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell wurde entfernt.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Diese Einträge des Installationsprotokolls liegen außerhalb der Installation und wurden nicht angetastet:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Chorewell deinstallieren</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>Das Deinstallationsprogramm wurde abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>„%1“ ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell sendet Ihren Benutzernamen und Ihr Passwort nicht unverschlüsselt an %1: Verwenden Sie eine https-Adresse oder erlauben Sie einfaches http für diesen Server in den Synchronisationseinstellungen.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell hat %1 %2 nicht gesendet: Die Kopfzeile %3 enthielt einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 hat eine Antwort gesendet, die größer als %2 MiB ist, das Höchste, was Chorewell liest.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 hat die Antwort nicht innerhalb von %2 abgeschlossen.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>Dem Zertifikat von %1 wird nicht vertraut (%2), daher hat Chorewell keine Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>%1 konnte nicht erreicht werden: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>Benutzername oder Passwort wurden von %1 abgelehnt.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 hat den Zugriff auf %2 verweigert (403 Forbidden): Benutzername oder Passwort wurden dafür abgelehnt.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 ist bei %3 %4 fehlgeschlagen (%2); versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 hat auf %3 %4 mit %2 geantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>Die Suche nach Aufgabenlisten wurde erneut gestartet.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 hat eine Antwort gesendet, die nicht gelesen werden konnte (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 hat keine Aufgabenlisten für diesen Benutzer.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 hat keine Eigenschaften für %2 gesendet.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>Unter %1 wurde kein Kalenderserver für Aufgaben gefunden.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>Die Synchronisation mit %1 hat länger als %2 gedauert und wurde abgebrochen; die nächste Synchronisation setzt dort fort, wo sie aufgehört hat.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>Die Synchronisation ist nicht eingerichtet: Wählen Sie zuerst einen Server und eine Aufgabenliste.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 hat eine Antwort gesendet, die nicht gelesen werden konnte (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 hat eine Antwort gesendet, die nicht gelesen werden konnte (kein Synchronisationstoken).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>Die Aufgabe %1 auf %2 konnte nicht gelesen werden: Ihr ETag ist kein Entity-Tag.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>Die Aufgabe %1 auf %2 konnte nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (Konflikt)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 hat Änderungen an Aufgaben, die sich dort inzwischen geändert haben, wiederholt abgelehnt; die nächste Synchronisation versucht es erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 hat %2 von %n synchronisierten Aufgabe nicht mehr. Chorewell hat hier keine davon gelöscht, falls der Server sie verloren hat oder die Aufgabenliste die falsche ist: Um sie zu löschen, erlauben Sie es in den Synchronisationseinstellungen (oder führen Sie „Chorewell sync --allow-mass-delete“ aus).</numerusform>
            <numerusform>%1 hat %2 der %n synchronisierten Aufgaben nicht mehr. Chorewell hat hier keine davon gelöscht, falls der Server sie verloren hat oder die Aufgabenliste die falsche ist: Um sie zu löschen, erlauben Sie es in den Synchronisationseinstellungen (oder führen Sie „Chorewell sync --allow-mass-delete“ aus).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell konnte CWL nicht erreichen.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>nicht überfällig</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Tage überfällig</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Aufgaben suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Wörter in Titel oder Beschreibung</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Gefundene Aufgaben</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Keine Aufgaben gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n Aufgabe gefunden</numerusform>
            <numerusform>%n Aufgaben gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>Diese Arbeitsumgebung hat kein Benachrichtigungsfeld: „Ausblenden“ legt dieses Fenster in der Fensterleiste ab, Chorewell läuft im Hintergrund weiter, und ein erneuter Start von Chorewell holt es zurück.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>Die Aufgabendatenbank %1 kann nur gelesen werden: Neue Aufgaben und Änderungen an Aufgaben können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Neue Aufgabe hinzufügen …</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Autostart-Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Über Chorewell</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Menü „Neue Aufgabe“</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Bitte geben Sie einen Titel ein</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Wiederholt sich %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n überfällig</numerusform>
            <numerusform>%n überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Möchten Sie, dass Chorewell automatisch startet, wenn Sie sich an Ihrer Arbeitsumgebung anmelden?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Autostart eingeschaltet</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Autostart ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Neues Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Fällig:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Bitte geben Sie einen Titel ein</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>UNERLEDIGT</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>HERVORGEHOBEN</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Überfällige Aufgaben</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Tage überfällig</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Wiederholt sich %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, wiederholt sich %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menü im Benachrichtigungsfeld</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Aufgaben ausblenden</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Virtuelle Version:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Genaue Version:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey-Website:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Fragen, Anmerkungen, technische Unterstützung:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Über %1 …</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Hilfethema:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Nur der von Setup gestartete Datenzugriffstest darf den Titel des Prüffensters setzen.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>ADO-Test: ERFOLGREICH</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Installationsordner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Ordner übernehmen</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Ordnermenü</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Installation bereitgestellt von Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Dieser Assistent führt Sie durch die Installation.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sie sind dabei, %1 zu installieren</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Eine benötigte Datei konnte nicht registriert werden.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup konnte diesen Computer nicht überprüfen: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Endbenutzer-Lizenz</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Bitte lesen Sie die Lizenzvereinbarung, bevor Sie fortfahren …</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>Ich habe alle Teile der Lizenzvereinbarung gelesen und akzeptiere sie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>ANNAHME DER LIZENZ.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>INDEM SIE DIESE INSTALLATION FORTSETZEN ODER DIE SOFTWARE INSTALLIEREN, KOPIEREN ODER ANDERWEITIG NUTZEN, ERKLÄREN SIE SICH MIT ALLEN BEDINGUNGEN DIESER LIZENZ EINVERSTANDEN. WENN SIE IHNEN NICHT ZUSTIMMEN, BRECHEN SIE DIE INSTALLATION JETZT AB UND NUTZEN SIE DIE SOFTWARE NICHT.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>Sie dürfen eine Kopie der Software auf einem Computer installieren und nutzen. Für jede Kopie gelten die folgenden Einschränkungen:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>SIE DÜRFEN DIE SOFTWARE NICHT ZURÜCKENTWICKELN, DEKOMPILIEREN ODER DISASSEMBLIEREN, AUSSER WO DAS ANWENDBARE RECHT DIES AUSDRÜCKLICH ERLAUBT.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>SIE DÜRFEN DIE SOFTWARE WEDER VERÄNDERN, VERMIETEN, VERLEASEN NOCH VERLEIHEN, NOCH DAVON ABGELEITETE WERKE ERSTELLEN.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>LIZENZBEDINGUNGEN</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Diese Lizenzbedingungen regeln Ihre Nutzung von %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Lizenzgewährung.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 gewährt Ihnen eine nicht ausschließliche, nicht übertragbare Lizenz zur Nutzung einer Kopie der Software auf einem Computer. „Nutzung“ bedeutet das Speichern, Laden, Installieren und Ausführen der Software.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Eigentum.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>Die Software ist Eigentum von %1 und urheberrechtlich geschützt. Ihre Lizenz überträgt Ihnen keinen Rechtsanspruch und kein Eigentum an der Software und ist kein Verkauf irgendwelcher Rechte daran.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Kopien und Bearbeitungen.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>Sie dürfen eine Kopie der Software ausschließlich zu Archivzwecken anfertigen. Jede Kopie muss die Urheberrechtsvermerke von %1 tragen. Darüber hinaus dürfen Sie die Software weder kopieren noch bearbeiten.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Keine Disassemblierung.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>Sie dürfen die Software ohne vorherige schriftliche Zustimmung von %1 weder disassemblieren noch dekompilieren.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Übertragung.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Ihre Lizenz endet, wenn Sie die Software übertragen. Sie dürfen sie nur zusammen mit diesen Bedingungen übertragen, danach keine Kopie behalten, und nur mit schriftlicher Zustimmung von %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Beendigung.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 kann diese Lizenz beenden, wenn Sie eine ihrer Bedingungen nicht einhalten. Endet sie, müssen Sie die Software samt allen Kopien davon vernichten.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Exportbestimmungen.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>Sie dürfen die Software oder eine Kopie davon nicht unter Verstoß gegen die für sie geltenden Ausfuhrgesetze und -vorschriften exportieren oder reexportieren.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Abgeschlossen …</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Benötigte Komponente fehlt</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Damit dieses Programm richtig funktioniert, muss auf Ihrem Computer Microsoft MDAC 2.5 oder höher installiert sein.  Dies ist eine kostenlose Komponente von Microsoft.  Mit einem Breitbandanschluss lässt sich die benötigte Datei meist in unter 2 Minuten herunterladen. Bei Einwahlverbindungen kann es bis zu 20 Minuten dauern.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Bitte treffen Sie eine Auswahl</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>MDAC 2.5 installieren   (empfohlen)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Installation ohne MDAC fortsetzen und MDAC später von Hand installieren</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Installation abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Möchten Sie die gesamte Installation wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Es wird nicht empfohlen, die MDAC-Installation zu überspringen.  Dieses Programm funktioniert dann möglicherweise nicht richtig. 

Möchten Sie die MDAC-Installation wirklich überspringen?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>BITTE BEACHTEN:
Nach der Installation von MDAC müssen Sie die Installation von %1 erneut starten.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Installationsordner</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Zum Startmenü hinzufügen</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Alle Benutzer</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Nur dieser Benutzer</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Nicht zum Startmenü hinzufügen</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Desktop-Symbol erstellen</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Kein Desktop-Symbol hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Bitte wählen Sie einen Installationsordner</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 konnte nicht erstellt werden.
Bitte wählen Sie einen anderen Ordner</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>In den Ordner %1 kann nicht geschrieben werden.
Bitte wählen Sie einen anderen Ordner</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>ADO-Test</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>ADO-Komponenten werden gesucht …</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey-Installationsprogramm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Initialisierung …</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Ordner werden erstellt …</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>DLLs werden registriert …</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Dateien werden kopiert …</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Dateien werden überprüft …</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Symbole werden erstellt …</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Installationsprotokoll wird geschrieben …</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Aufräumen …</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup wurde bei „%1“ angehalten: Folgendes konnte nicht eingerichtet werden:

%2

Chorewell ist nicht vollständig installiert und wurde nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>Die Synchronisation ist nicht eingerichtet: Wählen Sie einen Server und eine Aufgabenliste unter Extras &gt; Synchronisationseinstellungen … oder führen Sie „Chorewell sync --setup URL USER“ aus.</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Eine andere Synchronisation dieser Aufgabendatei läuft bereits; diese wurde übersprungen.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>Im Geheimnisdienst ist kein Passwort für %1 gespeichert: Geben Sie es unter Extras &gt; Synchronisationseinstellungen … ein oder führen Sie „Chorewell sync --setup“ erneut aus.</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Synchronisationseinstellungen</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Aufgabenlisten suchen</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>nur von Hand</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Synchronisieren alle</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Letzte Synchronisation</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Serveradresse:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Aufgabenliste:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Synchronisieren all&amp;e:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Letzte Synchronisation:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Wird synchronisiert …</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Geben Sie die Adresse des Servers ein, etwa https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Geben Sie Benutzername und Passwort in die dafür vorgesehenen Felder ein, nicht in die Adresse.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 ist eine einfache http-Adresse: Ihr Benutzername, Ihr Passwort und Ihre Aufgaben würden unverschlüsselt durch das Netzwerk übertragen, wo andere sie lesen können. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Verwenden Sie eine https-Adresse, um sicher zu synchronisieren.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Geben Sie zuerst den Benutzernamen und das Passwort ein.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Aufgabenlisten werden gesucht …</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>Der Server hat keine Aufgabenlisten für diesen Benutzer.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Eine Aufgabenliste gefunden.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Suchen Sie zuerst die Aufgabenlisten und wählen Sie eine aus.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Synchronisationseinstellungen …</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> Minuten</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>%n Aufgabenliste gefunden: Wählen Sie die Liste, mit der synchronisiert werden soll.</numerusform>
            <numerusform>%n Aufgabenlisten gefunden: Wählen Sie die Liste, mit der synchronisiert werden soll.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Diese %n Aufgabe auch hier löschen?</numerusform>
            <numerusform>

Diese %n Aufgaben auch hier löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Wiederholung:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>Jeden Werktag</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>am Tag des Fälligkeitsdatums</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>am Tag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>am</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Welche Woche</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Endet:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>nach</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>am</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> Mal</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Gezählt ab:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>der Erledigung</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Wie anderswo festgelegt</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Aufgabenmenü</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Nicht mehr hervorheben</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Als unerledigt markieren</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Morgen fällig</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Aufschieben</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Fälligkeitsdatum wählen …</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Fälligkeitsdatum wählen</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Wiederholen …</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Diesmal überspringen</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Neues Fälligkeitsdatum</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Diese %n Aufgabe löschen?</numerusform>
            <numerusform>Diese %n Aufgaben löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>„%1“ kann nicht wiederhergestellt werden: Die Aufgabe wurde inzwischen geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>„%1“ kann nicht rückgängig gemacht werden: Die Aufgabe wurde inzwischen geändert.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Die letzte Anfrage wird noch ausgeführt</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>Die URL ist fehlerhaft</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Die Anfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>HTTP-Status %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Typen unverträglich</translation>
    </message>
</context>
</TS>
