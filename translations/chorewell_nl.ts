<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>TAKENLIJST</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>iCalendar-bestanden (*.ics);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Taken exporteren</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Taken importeren</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet geopend worden: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Taken importeren</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 kan niet geïmporteerd worden: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Taken exporteren...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Taken importeren...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>het bestand kon niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>het bestand is groter dan %1 GiB, het maximum voor een agendabestand</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>de regel is langer dan %1 MiB, het maximum voor een regel in een agendabestand</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>het bestand eindigt vóór END:%1 (BEGIN:%1 staat op regel %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>het bestand bevat geen agenda (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>de regel bevat een NUL-byte</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>de tekst is geen UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>dit is geen iCalendar-regel: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>een agenda begint met BEGIN:VCALENDAR, niet met %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>onderdelen zijn meer dan %1 niveaus diep genest</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 zonder BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 sluit BEGIN:%2 van regel %3 niet af</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>BEGIN:%1 kan niet gelezen worden</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>tekst buiten BEGIN:VCALENDAR en END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>deze regel kan niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 is geen dag van de kalender</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>de %1 die hier begint, kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>in de VTODO die hier begint: %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>de agenda kon niet geschreven worden: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(geen titel)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n taak geëxporteerd</numerusform>
            <numerusform>%n taken geëxporteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n toegevoegd</numerusform>
            <numerusform>%n toegevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n bijgewerkt</numerusform>
            <numerusform>%n bijgewerkt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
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
            <numerusform>%n ongewijzigd</numerusform>
            <numerusform>%n ongewijzigd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; is geen herhaalregel (een RRULE zoals FREQ=WEEKLY;BYDAY=WE, of woorden zoals daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>&quot;%1&quot; is geen taak-id (een geheel getal groter dan 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; is geen dag (YYYY-MM-DD, today, tomorrow, yesterday, +N of -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht opgegeven</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version neemt geen argumenten</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 is twee keer opgegeven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>&quot;%1&quot; is geen optie van %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 heeft twee argumenten nodig</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 heeft een argument nodig</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>te veel argumenten voor %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Voer een titel in</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from neemt due of done, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from hoort bij --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list neemt één van DAY, --past-due of --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>&quot;%1&quot; is geen aantal dagen (een geheel getal groter dan 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export heeft een bestandsnaam nodig, of - voor standaarduitvoer</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import heeft een bestandsnaam nodig, of - voor standaardinvoer</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete is voor een synchronisatie, niet voor sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync neemt geen argumenten (om het in te stellen: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup heeft URL en USER nodig</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL mag geen wachtwoord bevatten: dat wordt van standaardinvoer gelezen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>&quot;%1&quot; is geen serveradres (een http://- of https://-URL)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup heeft een gebruikersnaam nodig</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Gebruik: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Zonder opdracht wordt het hoofdscherm getoond. Met een opdracht wordt direct met het takenbestand
gewerkt en het resultaat getoond; er wordt nooit een venster geopend.</translation>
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
        <translation>Opdrachten:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         een taak toevoegen (vandaag te doen, tenzij --due iets anders zegt); toont
                         het id ervan
  list [DAY | --past-due | --all] [--json]
                         de taken tonen die op DAY te doen zijn (standaard: vandaag), alle
                         achterstallige taken met het aantal dagen dat ze te laat zijn, of alle taken
  show ID [--json]       één taak volledig tonen
  done ID                de taak als voltooid markeren; een herhalende taak blijft voltooid op haar
                         dag en gaat door naar haar volgende keer
  undone ID              de taak als onvoltooid markeren (haalt ook speciaal weg)
  special ID             de taak als speciaal markeren
  delete ID              de taak verwijderen
  move ID DAY            de taak op DAY te doen zetten
  procrastinate ID N     de taak N dagen na haar eigen vervaldatum te doen zetten
  repeat ID RULE|never   de taak laten herhalen volgens RULE, of het herhalen stoppen
  skip ID                een herhalende taak doorzetten naar haar volgende keer zonder haar te
                         voltooien
  export FILE | -        alle taken naar een iCalendar-bestand schrijven (- voor standaarduitvoer)
  import FILE | -        taken toevoegen of bijwerken uit de VTODO&apos;s van een iCalendar-bestand
                         (- voor standaardinvoer); toont &quot;N toegevoegd, M bijgewerkt, K overgeslagen&quot;
  sync                   de wijzigingen van dit bestand naar de takenlijst op de server sturen en de
                         wijzigingen daar ophalen; toont &quot;N verzonden, M ontvangen, K conflicten&quot;
  sync --allow-mass-delete  hetzelfde, ook als de server de meeste gesynchroniseerde taken kwijt is
                         (zonder deze optie verwijdert zo&apos;n synchronisatie er hier geen en meldt dat)
  sync --setup URL USER  de takenlijst zoeken op het serveradres URL voor USER en beide bewaren voor
                         synchronisatie; het wachtwoord wordt van standaardinvoer gelezen en in de
                         wachtwoordopslag van het bureaublad bewaard
  --help                 deze tekst tonen
  --version              de versie tonen</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N of -N (N dagen vanaf vandaag).
ID is het nummer dat add toont en list weergeeft. Zet -- voor een TITLE die met &quot;-&quot; begint.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json toont een array van objecten met id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; of &quot;special&quot;), daysLate (0 tenzij de taak achterstallig is), repeat (de
RRULE van de taak, of null) en repeatFrom (&quot;due&quot; of &quot;done&quot;, of null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE is een iCalendar-RRULE-waarde (FREQ=WEEKLY;BYDAY=WE) of woorden: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Een taak herhaalt zich vanaf haar vervaldatum (een vast schema: de
eerste keer na de laatste van haar dag en vandaag), tenzij --repeat-from done telt vanaf de dag
waarop ze gedaan is.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>Import leest elke VTODO: SUMMARY is de titel, DESCRIPTION de beschrijving, de dag is die van DUE
(anders die van DTSTART, anders vandaag), STATUS:COMPLETED maakt de taak voltooid, anders maakt
PRIORITY 1 tot 4 haar speciaal. Andere onderdelen (afspraken, journaalitems) tellen als overgeslagen.
Een VTODO waarvan de UID al bij een taak hoort (hier geëxporteerd of eerder geïmporteerd), werkt die
taak bij. Een bestand dat niet gelezen kan worden, verandert niets en de foutmelding noemt de regel.
De UID&apos;s worden bewaard in Chorewell.sync naast het takenbestand.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Synchronisatie werkt met een CalDAV-server (Nextcloud, Radicale, Fastmail, iCloud en andere). URL kan
het adres van de server zijn of het adres van de takenlijst zelf. Als de server meerdere takenlijsten
heeft, toont sync --setup ze en eindigt met status 1: voer het opnieuw uit met het adres van de lijst
die u wilt gebruiken. Gewoon http wordt alleen naar deze computer geaccepteerd (localhost, 127.0.0.1,
::1); gebruik voor al het andere https, of sta gewoon http toe in Extra &gt; Synchronisatie-instellingen...
van het hoofdscherm. Het hoofdscherm gebruikt dezelfde instellingen en synchroniseert ook zelf elke
15 minuten (zoals daar ingesteld).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Afsluitstatus: 0 gelukt, 1 het werk is mislukt (de reden staat op standaardfout), 2 een gebruiksfout.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>voltooid</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>speciaal</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>onvoltooid</translation>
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
        <translation>Vervaldatum:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Dagen te laat:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Herhaalt:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Er is geen taak met het id %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet geopend worden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand %1 kon niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Dit programma kan niet synchroniseren.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>Taak %1 herhaalt zich niet meer.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>standaardinvoer kan niet geïmporteerd worden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 kan niet geïmporteerd worden: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
Probeer &quot;Chorewell --help&quot; voor meer informatie.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: er kon niet naar standaarduitvoer geschreven worden: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Wachtwoord voor %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Gewoon http naar %1 zou het wachtwoord en de taken onversleuteld versturen: gebruik een https-adres, of sta gewoon http voor deze server toe in Extra &gt; Synchronisatie-instellingen... van het hoofdscherm.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Er is geen wachtwoord opgegeven op standaardinvoer.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>Op %1 zijn geen takenlijsten gevonden.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>Synchronisatie is ingesteld met de takenlijst op %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>Synchronisatie is ingesteld met de takenlijst &quot;%1&quot; op %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n dag te laat)</numerusform>
            <numerusform>  (%n dagen te laat)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>Taak %1 kan niet %n dag worden uitgesteld.</numerusform>
            <numerusform>Taak %1 kan niet %n dagen worden uitgesteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n taak geëxporteerd
</numerusform>
            <numerusform>%n taken geëxporteerd
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>chorewell-sync kon niet worden gestart (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync voert alleen &quot;Chorewell sync&quot; uit; zie &quot;Chorewell --help&quot;.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 heeft %n takenlijst. Voer &quot;Chorewell sync --setup URL USER&quot; opnieuw uit met het adres van de lijst waarmee u wilt synchroniseren:
</numerusform>
            <numerusform>%1 heeft %n takenlijsten. Voer &quot;Chorewell sync --setup URL USER&quot; opnieuw uit met het adres van de lijst waarmee u wilt synchroniseren:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>het antwoord is geen WebDAV-multistatus</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Taken zoeken...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>Het hoofdscherm</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>Het hoofdscherm bestaat uit verschillende onderdelen. Hieronder vindt u een lijst van de onderdelen van het hoofdscherm, met een korte uitleg waarvoor elk onderdeel dient en hoe u het gebruikt.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>De takenlijst -- Het grote witte vlak aan de linkerkant van het hoofdscherm toont alle taken van één dag. Elke taak heeft een kleur die bij haar status hoort: een rood pictogram staat voor een taak die nog niet voltooid is, een groen pictogram voor een voltooide taak en een geel pictogram voor een taak die als speciaal gemarkeerd is en nog niet voltooid is. Klik op een taak om de notities ervan in het vak Details te zien. Klik met de rechtermuisknop op een taak voor meer opties, zoals de taak als voltooid markeren of haar een nieuwe datum geven.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>De datumkeuzelijst -- Dit vak bepaalt van welke dag de taken in de takenlijst worden getoond. Om de dag te wijzigen, klikt u op het kleine pijltje omlaag aan de rechterkant van het vak en kiest u een datum in de kalender die dan opent.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>De navigatieknoppen -- Met deze knoppen gaat u dag voor dag door de dagen. De knop Vorige dag (de pijl naar links) gaat één dag terug, de knop Volgende dag (de pijl naar rechts) gaat één dag vooruit en de knop Vandaag (de knop met de letter &apos;V&apos;) brengt u terug naar de taken van vandaag.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>De knop Toevoegen -- Met deze knop maakt u een nieuwe taak aan.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>Het vak Details -- Dit deel toont de titel en de notities van de geselecteerde taak. Om ze te wijzigen, bewerkt u de titel of de notities direct in het vak en klikt u daarna op de knop Bijwerken.</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>De knop Achterstallig -- Deze knop wordt alleen getoond als een of meer taken achterstallig zijn en niet als voltooid gemarkeerd zijn. Klik erop om een lijst te zien van alle taken waarvan de datum voorbij is en die niet voltooid zijn.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Een taak aanmaken</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Om een nieuwe taak aan te maken, klikt u op de knop &apos;Toevoegen&apos; in het hoofdscherm. Er opent een nieuw venster dat vraagt naar de datum waarop de taak voltooid moet zijn, een titel en een beschrijving. Vink de optie &apos;Als speciaal markeren&apos; aan om de taak een geel in plaats van een rood pictogram te geven, zodat ze opvalt tussen uw andere taken. Klik, als alles ingevuld is, op de knop &apos;Opslaan&apos;.</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Een status wijzigen</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Om een taak als voltooid te markeren of haar status op een andere manier te wijzigen, zoekt u de taak op in de takenlijst en klikt u er met de rechtermuisknop op. In het contextmenu dat verschijnt, kunt u de taak markeren als voltooid, onvoltooid of speciaal.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Een datum wijzigen</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Zoek de taak op in de takenlijst en klik er met de rechtermuisknop op. Er verschijnt een contextmenu met verschillende manieren om de taak een nieuwe datum te geven.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Vandaag te doen -- Zet de taak op vandaag, ongeacht de datum die ze eerder had.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Morgen te doen -- Zet de taak op morgen, ongeacht de datum die ze eerder had.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Uitstellen -- Stelt de taak 1 tot 7 dagen uit, gerekend vanaf de eigen datum van de taak en niet vanaf vandaag. Een voorbeeld: als een taak 3 dagen geleden te doen was en u stelt haar 1 dag uit, dan is ze nog steeds 2 dagen achterstallig; als u haar 3 dagen uitstelt, is ze vandaag te doen.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Vervaldatum kiezen -- Opent een nieuw venster waarin u de nieuwe datum kiest in een uitklapkalender.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>Het venster Achterstallige taken</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Als een of meer taken hun vervaldatum voorbij zijn zonder voltooid te zijn, wordt de rode knop &apos;Achterstallig&apos; in het hoofdscherm getoond. Klik erop om het venster Achterstallige taken te openen, dat elke achterstallige taak toont die niet voltooid is. Klik met de rechtermuisknop op een taak in die lijst voor meer opties.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Om automatisch starten in of uit te schakelen, klikt u in het hoofdscherm op het menu &apos;Extra&apos; en kiest u &apos;Automatisch starten&apos;. U wordt gevraagd of Chorewell automatisch moet starten wanneer u zich aanmeldt bij uw bureaublad. Antwoord &apos;Ja&apos; om automatisch starten in te schakelen: Chorewell plaatst een opstartitem in de map voor automatisch starten van uw bureaublad en start vanaf dan elke keer dat u zich aanmeldt. Antwoord &apos;Nee&apos; om het uit te schakelen: het item wordt verwijderd en Chorewell start niet meer vanzelf.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Verbergen en afsluiten</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Wanneer Chorewell gestart wordt, verschijnt er een pictogram in uw systeemvak. Op dit systeem is dat het meldingengebied in het paneel van uw bureaublad, en het pictogram blijft daar tot Chorewell afgesloten wordt. Als u op de sluitknop (X) in de titelbalk van het hoofdscherm klikt of &apos;Verbergen&apos; kiest in het menu &apos;Bestand&apos;, wordt het hoofdscherm gesloten, maar Chorewell blijft actief in het meldingengebied. Dubbelklik op het pictogram in het meldingengebied om het hoofdscherm weer te tonen (op bureaubladen waarvan het meldingengebied alleen enkele klikken doorgeeft, is één klik genoeg); op een bureaublad zonder meldingengebied start u Chorewell opnieuw om het hoofdscherm terug te halen. Om het programma helemaal af te sluiten, kiest u &apos;Afsluiten&apos; in het menu &apos;Bestand&apos; van het hoofdscherm, of klikt u met de rechtermuisknop op het pictogram in het meldingengebied en kiest u &apos;Afsluiten&apos;.</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Uw wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Alles wat u in het vak Details typt, blijft bewaard. Druk op Enter in het titelvak of klik op Bijwerken om het meteen op te slaan. Als u de taak verlaat zonder dat te doen (een andere taak, een andere dag, Verbergen, Afsluiten of een opdracht voor een andere taak), slaat Chorewell het voor u op.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Elke taak heeft een titel nodig: een lege titel wordt niet opgeslagen, Chorewell meldt dat en de tekst die u typte, blijft in het vak staan. Als er geen taak geselecteerd is, is het vak Details grijs.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Een wijziging die zo opgeslagen is, kunt u net als elke andere terugdraaien met Ongedaan maken (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Met meerdere taken werken</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>In de takenlijst en in het venster Achterstallige taken kunt u meerdere taken tegelijk selecteren: houd Shift ingedrukt en klik (of druk op de pijltjestoetsen) om een reeks te selecteren, houd Ctrl ingedrukt en klik om één taak toe te voegen of weg te halen, of druk op Ctrl+A om ze allemaal te selecteren.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>De opdrachten van het contextmenu werken dan op elke geselecteerde taak: ze markeren, ze verwijderen (Chorewell vraagt het één keer voor allemaal) of ze een nieuwe datum geven. Zo&apos;n opdracht is één stap voor Ongedaan maken.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Na een opdracht wordt de volgende taak in de lijst geselecteerd, zodat u door steeds weer op de spatiebalk te drukken de ene taak na de andere markeert.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Herhalende taken</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Een klus die terugkomt, zoals elke woensdag de vuilnisbak buitenzetten, hoeft u maar één keer in te voeren. Klik met de rechtermuisknop op de taak en kies &apos;Herhalen...&apos; (of maak een keuze bij &apos;Herhalen&apos; wanneer u de taak aanmaakt): om de zoveel dagen, weken, maanden of jaren, op gekozen dagen van de week, op een dag van de maand of bijvoorbeeld op de laatste vrijdag ervan, of elke werkdag; nooit eindigend, na een aantal keren of op een bepaalde dag. Een herhalende taak heeft een ronde pijl achter haar titel, en het vak Details vermeldt hoe ze zich herhaalt.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Gerekend vanaf de vervaldatum houdt de taak een vast schema aan. Gerekend vanaf het moment dat ze gedaan is, valt de volgende keer zoveel dagen (of weken, maanden, jaren) na de dag waarop u haar voltooit: &apos;de planten water geven 3 dagen nadat ik dat het laatst deed&apos;.</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Wanneer u een herhalende taak als voltooid markeert, blijft ze voltooid op haar eigen dag en komt ze, weer open, terug op haar volgende dag. Keren die voorbijgingen terwijl ze niet gedaan werd, stapelen zich niet op: ze komt terug op de eerste dag van haar schema na vandaag. &apos;Deze keer overslaan&apos; zet haar door naar die dag zonder haar te voltooien. Elk hiervan is één stap voor Ongedaan maken.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Herhalende taken behouden hun schema in geëxporteerde bestanden en op uw synchronisatieserver, en schema&apos;s die in andere programma&apos;s gemaakt zijn, komen met hun taken mee. Als een schema meer inhoudt dan het venster &apos;Herhalen&apos; kan tonen, beschrijft het venster het in woorden en laat het ongewijzigd totdat u een ander kiest.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Ongedaan maken en opnieuw doen</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Elke wijziging aan uw taken kan teruggedraaid worden: kies &apos;Ongedaan maken&apos; in het menu &apos;Bewerken&apos; of druk op Ctrl+Z. &apos;Opnieuw doen&apos; (Ctrl+Shift+Z of Ctrl+Y) voert de wijziging opnieuw uit. Het menu-item noemt de wijziging die het ongedaan maakt, bijvoorbeeld &apos;Als voltooid markeren ongedaan maken&apos;.</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>Het hoofdscherm, het venster Achterstallige taken en het venster Taken zoeken delen één geschiedenis. Als een taak intussen ergens anders gewijzigd is (door een ander programma of door een synchronisatie), wordt die stap niet over de nieuwere wijziging heen ongedaan gemaakt; Chorewell meldt u dat in plaats daarvan.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Taken zoeken</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Kies &apos;Taken zoeken...&apos; in het menu &apos;Extra&apos; of druk op Ctrl+F om in de taken van alle dagen te zoeken. Terwijl u typt, toont de lijst elke taak waarvan de titel of beschrijving de getypte woorden bevat; hoofdletters en accenten maken niet uit, dus &apos;cafe&apos; vindt ook &apos;Café&apos;.</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Dubbelklik op een taak in de lijst, of selecteer haar en druk op Enter, om haar op haar eigen dag in het hoofdscherm te tonen.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Het toetsenbord gebruiken</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Alles in Chorewell kan zonder muis. In het hoofdscherm: Ctrl+N voegt een taak toe, de spatiebalk markeert de geselecteerde taak als voltooid (of weer als onvoltooid), Delete verwijdert haar, de menutoets of Shift+F10 opent haar menu, Alt+Pijl links en Alt+Pijl rechts gaan naar de vorige en de volgende dag, Alt+Home gaat naar vandaag.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z maakt ongedaan, Ctrl+Shift+Z of Ctrl+Y doet opnieuw, Ctrl+F zoekt taken, F1 toont deze help, F10 opent de menu&apos;s, Escape verbergt het hoofdscherm en Ctrl+Q sluit af. Escape sluit ook dit helpvenster en de dialoogvensters.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Exporteren en importeren</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>&apos;Taken exporteren...&apos; in het menu &apos;Extra&apos; schrijft al uw taken naar een iCalendar-bestand (.ics), dat agenda- en takenprogramma&apos;s kunnen lezen. &apos;Taken importeren...&apos; leest zo&apos;n bestand in: taken die uit Chorewell kwamen, worden bijgewerkt, de andere worden toegevoegd. Een import is één stap voor Ongedaan maken.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell kan uw taken gelijk houden met een CalDAV-server (Nextcloud, Radicale, Fastmail, iCloud en andere). Kies &apos;Synchronisatie-instellingen...&apos; in het menu &apos;Extra&apos; en voer het adres van de server, uw gebruikersnaam en uw wachtwoord in; Chorewell zoekt daar uw takenlijsten. Het wachtwoord wordt bewaard in de wachtwoordopslag van uw bureaublad, nooit in een bestand.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>Chorewell synchroniseert daarna kort na het starten, elke 15 minuten (of zoals u het instelt), een paar seconden na elke wijziging en telkens wanneer u &apos;Nu synchroniseren&apos; kiest.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Als &apos;Herinneren aan te doen taken&apos; in het menu &apos;Extra&apos; aangevinkt is, meldt Chorewell u eenmaal per dag via de meldingen van uw bureaublad welke taken te doen zijn en welke achterstallig zijn. De knop &apos;Taken tonen&apos; in de melding opent het hoofdscherm.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>De opdrachtregel</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>Vanuit een terminal werkt de opdracht Chorewell met dezelfde taken: bijvoorbeeld &apos;Chorewell add &quot;Planten water geven&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; en &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; toont alle opdrachten en &apos;man Chorewell&apos; legt ze uit.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedure-aanroep of ongeldig argument</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Verwijderprogramma</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell kon CWL niet starten: %1/CWL ontbreekt of is geen programma.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell kon CWL niet starten: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell kon CWL niet starten (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL is gestopt voordat het gereed was (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell kan CWL niet bereiken: er is geen D-Bus-sessiebus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell kon CWL niet bereiken.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell kon CWL niet bereiken.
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
        <translation>Vorige dag</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Taken</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>De taken die te doen zijn op de getoonde dag</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Slaat de titel en de beschrijving op</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Taken tonen</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Achterstallige tonen</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Herinneren aan te doen taken</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n taak vandaag te doen</numerusform>
            <numerusform>%n taken vandaag te doen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n achterstallig</numerusform>
            <numerusform>%n achterstallig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n taak achterstallig</numerusform>
            <numerusform>%n taken achterstallig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierde</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>elke werkdag</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>laatste</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1 op de laatste dag</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1 op dag %2</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1 op de %2 %3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 na voltooiing</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, tot en met %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>elke dag</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>elke %n dagen</numerusform>
            <numerusform>elke %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>elke week</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>elke %n weken</numerusform>
            <numerusform>elke %n weken</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>elke maand</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>elke %n maanden</numerusform>
            <numerusform>elke %n maanden</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>elk jaar</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>elke %n jaar</numerusform>
            <numerusform>elke %n jaar</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, alleen deze keer</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, nog %n keer</numerusform>
            <numerusform>, nog %n keer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>de wachtwoordopslag weigerde de toegang</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>er is geen wachtwoordopslag (org.freedesktop.secrets) beschikbaar op dit bureaublad</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>de wachtwoordopslag kon niet bereikt worden</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Het wachtwoord is niet opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Het wachtwoord kon niet gelezen worden: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Het wachtwoord kon niet verwijderd worden: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Het programmapad kan niet geregistreerd worden: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Kon de map van %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Kon %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Ongeldig installatiescenario.

Als u deze installatie probeert uit te voeren vanaf een cd of een ander schrijfbeveiligd station, verplaats het installatiepakket dan naar de hoofdmap van de computer.  Dit is meestal C:\

Als het pakket al op het lokale station staat, controleer dan of uw computerbeheerder u het recht heeft gegeven om bestanden aan te maken, te bewerken en te verwijderen, en om programma&apos;s te installeren en .dll- en .ocx-bestanden te registreren</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey-installatieprogramma</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>voltooid</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>speciaal</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>onvoltooid</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, herhaalt %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>FOUT:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>De takendatabase is geen SQLite-database.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Overloop: de teller %1 heeft zijn hoogste waarde bereikt.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>FOUT:
De vervaldatum is geen geldige datum.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>Taak %1 herhaalt zich niet.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>De vervaldatum is geen geldige datum.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 bestaat al.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Kon %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Een ander programma schrijft naar het takenbestand; probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>Het SQLite-databasestuurprogramma is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>De takendatabase %1 kon niet geopend worden: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>De takendatabase %1 kan niet opnieuw geopend worden binnen een transactie.</translation>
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
            <numerusform>%n verzonden</numerusform>
            <numerusform>%n verzonden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n ontvangen</numerusform>
            <numerusform>%n ontvangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflict</numerusform>
            <numerusform>%n conflicten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Het synchronisatiestatusbestand %1 kon niet geopend worden: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Als voltooid markeren</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Als speciaal markeren</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Als niet speciaal markeren</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Als onvoltooid markeren</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>FOUT:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Deze keer overslaan</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Nieuwe taak toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>%n dag uitstellen</numerusform>
            <numerusform>%n dagen uitstellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell is niet geïnstalleerd in %1: daar staat geen installatielogboek &quot;%2&quot;. Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Het installatielogboek in %1 beschrijft deze map niet en is dus niet te vertrouwen. Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Ook de takendatabase verwijderen?

%1

Deze bevat al uw taken. Antwoord Nee om haar te bewaren.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell is verwijderd. Uw takendatabase is bewaard in %1; start het verwijderprogramma daar om haar later te verwijderen.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell is verwijderd.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Deze items van het installatielogboek liggen buiten de installatie en zijn ongemoeid gelaten:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Chorewell verwijderen</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>Het verwijderprogramma is gestopt: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>&quot;%1&quot; is geen serveradres.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>&quot;%1&quot; is geen http- of https-adres.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell stuurt uw gebruikersnaam en wachtwoord niet onversleuteld naar %1: gebruik een https-adres of sta gewoon http voor deze server toe in Synchronisatie-instellingen.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell heeft %1 %2 niet verstuurd: de header %3 bevatte een regeleinde.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 stuurde een antwoord groter dan %2 MiB, het maximum dat Chorewell leest.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 heeft niet binnen %2 volledig geantwoord.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>Het certificaat van %1 wordt niet vertrouwd (%2), dus Chorewell heeft er geen verbinding mee gemaakt.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>%1 kon niet bereikt worden: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>De gebruikersnaam of het wachtwoord werd door %1 geweigerd.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 weigerde toegang tot %2 (403 Forbidden): de gebruikersnaam of het wachtwoord werd daarvoor geweigerd.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 mislukte (%2) bij %3 %4; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 antwoordde %2 op %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>Het zoeken naar takenlijsten is opnieuw gestart.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 stuurde een antwoord dat niet gelezen kon worden (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 heeft geen takenlijsten voor deze gebruiker.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 stuurde geen eigenschappen voor %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>Op %1 is geen agendaserver voor taken gevonden.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>De synchronisatie met %1 duurde langer dan %2 en is gestopt; de volgende synchronisatie gaat verder waar deze eindigde.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>Synchronisatie is niet ingesteld: kies eerst een server en een takenlijst.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 stuurde een antwoord dat niet gelezen kon worden (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 stuurde een antwoord dat niet gelezen kon worden (geen sync-token).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>De taak %1 op %2 kon niet gelezen worden: de ETag ervan is geen entity-tag.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>De taak %1 op %2 kon niet gelezen worden: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (conflict)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 bleef wijzigingen weigeren aan taken die daar intussen gewijzigd waren; de volgende synchronisatie probeert het opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 heeft %2 van %n gesynchroniseerde taak niet meer. Chorewell heeft er hier geen van verwijderd, voor het geval de server ze kwijt is of de takenlijst de verkeerde is: sta het toe in Synchronisatie-instellingen om ze te verwijderen (of voer &quot;Chorewell sync --allow-mass-delete&quot; uit).</numerusform>
            <numerusform>%1 heeft %2 van de %n gesynchroniseerde taken niet meer. Chorewell heeft er hier geen van verwijderd, voor het geval de server ze kwijt is of de takenlijst de verkeerde is: sta het toe in Synchronisatie-instellingen om ze te verwijderen (of voer &quot;Chorewell sync --allow-mass-delete&quot; uit).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell kon CWL niet bereiken.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>niet te laat</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Dagen te laat</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Taken zoeken</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Woorden in een titel of beschrijving</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Gevonden taken</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Geen taken gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n taak gevonden</numerusform>
            <numerusform>%n taken gevonden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>Dit bureaublad heeft geen meldingengebied: &quot;Verbergen&quot; zet dit venster in de taakbalk, Chorewell blijft op de achtergrond actief en als u Chorewell opnieuw start, komt het venster terug.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>De takendatabase %1 kan alleen gelezen worden: nieuwe taken en wijzigingen aan taken kunnen niet opgeslagen worden.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Vorige dag</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>Achterstallig</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Nieuwe taak toevoegen...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Help tonen</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Contextmenu voor nieuwe taak</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menu&apos;s</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Voer een titel in</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Herhaalt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n achterstallig</numerusform>
            <numerusform>%n achterstallig</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Wilt u dat Chorewell automatisch start wanneer u zich aanmeldt?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Automatisch starten ingeschakeld</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Automatisch starten uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Nieuwe vervaldatum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ongeldige datum</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Nieuwe taak</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Vervaldatum:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Als speciaal markeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ongeldige datum</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Voer een titel in</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>ONVOLTOOID</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>SPECIAAL</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>VOLTOOID</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Achterstallige taken</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Dagen te laat</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Herhaalt %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, herhaalt %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu van het meldingengebied</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Taken verbergen</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Taken tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Programmanaam:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Virtuele versie:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Harde versie:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Website van Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Vragen, opmerkingen, technische ondersteuning:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Over %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Helponderwerp:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Alleen de gegevenstoegangstest die Setup heeft gestart, mag de titel van het controlevenster instellen.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>ADO-test: GESLAAGD</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Map zoeken</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Installatiemap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Map accepteren</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Mapmenu</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Installatie verzorgd door Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Deze wizard begeleidt u bij de installatie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Doorgaan &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>U staat op het punt %1 te installeren</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Kan een vereist bestand niet registreren.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup kon deze computer niet controleren: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Licentie voor eindgebruikers</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Lees de licentieovereenkomst voordat u doorgaat...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>Ik heb alle delen van de licentieovereenkomst gelezen en ga ermee akkoord.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Doorgaan &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>AANVAARDING VAN DE LICENTIE.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>DOOR DEZE INSTALLATIE VOORT TE ZETTEN OF DOOR DE SOFTWARE TE INSTALLEREN, TE KOPIËREN OF ANDERSZINS TE GEBRUIKEN, STEMT U ERMEE IN GEBONDEN TE ZIJN AAN ALLE VOORWAARDEN VAN DEZE LICENTIE. ALS U NIET MET DEZE VOORWAARDEN INSTEMT, ANNULEER DE INSTALLATIE DAN NU EN GEBRUIK DE SOFTWARE NIET.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>U mag één kopie van de software op één computer installeren en gebruiken. Voor elke kopie gelden de volgende beperkingen:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>U MAG DE SOFTWARE NIET ONDERWERPEN AAN REVERSE ENGINEERING, DECOMPILEREN OF DISASSEMBLEREN, BEHALVE VOOR ZOVER DE TOEPASSELIJKE WET DAT UITDRUKKELIJK TOESTAAT.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>U MAG DE SOFTWARE NIET WIJZIGEN, VERHUREN, LEASEN OF UITLENEN, EN GEEN AFGELEIDE WERKEN ERVAN MAKEN.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>LICENTIEVOORWAARDEN</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Deze licentievoorwaarden regelen uw Gebruik van %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Verlening van de licentie.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 verleent u een niet-exclusieve, niet-overdraagbare licentie om één kopie van de software op één computer te gebruiken. &quot;Gebruik&quot; betekent het opslaan, laden, installeren en uitvoeren van de software.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Eigendom.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>De software is eigendom van %1, dat er ook het auteursrecht op heeft. Uw licentie geeft u geen eigendom van of eigendomsrecht op de software en is geen verkoop van rechten daarop.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Kopieën en aanpassingen.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>U mag één kopie van de software maken, uitsluitend voor archiveringsdoeleinden. Elke kopie moet de auteursrechtvermeldingen van %1 bevatten. U mag de software op geen andere wijze kopiëren of aanpassen.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Geen disassemblage.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>U mag de software niet disassembleren of decompileren zonder voorafgaande schriftelijke toestemming van %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Overdracht.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Uw licentie eindigt wanneer u de software overdraagt. U mag de software alleen samen met deze voorwaarden overdragen, waarna u geen kopie behoudt, en alleen met schriftelijke toestemming van %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Beëindiging.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 mag deze licentie beëindigen wanneer u een van de voorwaarden niet naleeft. Wanneer de licentie eindigt, moet u de software en elke kopie ervan vernietigen.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Exportvereisten.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>U mag de software of een kopie ervan niet exporteren of opnieuw exporteren in strijd met de exportwetten en -regels die erop van toepassing zijn.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Voltooid...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installatie voltooid</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Installatie</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Vereist onderdeel ontbreekt</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Dit programma werkt alleen goed als Microsoft MDAC 2.5 of hoger op uw computer is geïnstalleerd.  Dit is een gratis onderdeel dat bij Microsoft verkrijgbaar is.  Met een breedbandverbinding is het benodigde bestand meestal in minder dan 2 minuten gedownload. Met een inbelverbinding kan het tot 20 minuten duren.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Maak een keuze</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>MDAC 2.5 installeren   (aanbevolen)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>De installatie zonder MDAC voortzetten en MDAC later handmatig installeren</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>De installatie afbreken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Weet u zeker dat u de hele installatie wilt afbreken?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Het overslaan van de MDAC-installatie wordt afgeraden.  Dit programma werkt dan mogelijk niet goed. 

Weet u zeker dat u de MDAC-installatie wilt overslaan?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>LET OP:
U moet de installatie van %1 opnieuw starten nadat MDAC is geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Installatiemap</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Aan het startmenu toevoegen</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Alle gebruikers</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Alleen deze gebruiker</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Niet aan het startmenu toevoegen</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Pictogram op het bureaublad maken</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Geen pictogram op het bureaublad maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Doorgaan &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Selecteer een installatiemap</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>De map %1 kon niet aangemaakt worden.
Selecteer een andere map</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Er kan niet naar de map %1 geschreven worden.
Selecteer een andere map</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>ADO-test</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>Bezig met controleren op ADO-onderdelen...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Vantrey-installatieprogramma</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Bezig met initialiseren...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Bezig met aanmaken van mappen...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Bezig met registreren van DLL&apos;s...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Bezig met kopiëren van bestanden...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Bezig met controleren van bestanden...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Bezig met aanmaken van snelkoppelingen...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Bezig met schrijven van installatielogboek...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Bezig met opruimen...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup is gestopt bij &quot;%1&quot;: het volgende kon niet geplaatst worden:

%2

Chorewell is niet volledig geïnstalleerd en is niet gestart.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>Synchronisatie is niet ingesteld: kies een server en een takenlijst in Extra &gt; Synchronisatie-instellingen... of voer &quot;Chorewell sync --setup URL USER&quot; uit.</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Er loopt al een andere synchronisatie van dit takenbestand; deze is overgeslagen.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>Er is geen wachtwoord voor %1 opgeslagen in de wachtwoordopslag: voer het in bij Extra &gt; Synchronisatie-instellingen... of voer &quot;Chorewell sync --setup&quot; opnieuw uit.</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Synchronisatie-instellingen</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Takenlijsten zoeken</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Takenlijst</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>alleen handmatig</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Synchroniseren elke</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Laatste synchronisatie</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Serveradres:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Takenlijst:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Synchroniseren &amp;elke:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Laatste synchronisatie:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Bezig met synchroniseren...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: mislukt: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Voer het adres van de server in, bijvoorbeeld https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Voer de gebruikersnaam en het wachtwoord in hun eigen vakken in, niet in het adres.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 is een gewoon http-adres: uw gebruikersnaam, wachtwoord en taken zouden onversleuteld over het netwerk gaan, waar anderen ze kunnen lezen. Toch gebruiken?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Gebruik een https-adres om veilig te synchroniseren.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Voer eerst de gebruikersnaam en het wachtwoord in.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Bezig met zoeken naar takenlijsten...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>De server heeft geen takenlijsten voor deze gebruiker.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Eén takenlijst gevonden.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Zoek eerst de takenlijsten en kies er een.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Bezig met opslaan...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Synchronisatie-instellingen...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> minuten</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>%n takenlijst gevonden: kies de lijst waarmee u wilt synchroniseren.</numerusform>
            <numerusform>%n takenlijsten gevonden: kies de lijst waarmee u wilt synchroniseren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Die %n taak hier ook verwijderen?</numerusform>
            <numerusform>

Die %n taken hier ook verwijderen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>dag(en)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>week/weken</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>maand(en)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>jaar/jaren</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Herhalen:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>Elke werkdag</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>elke</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Interval</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>op</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>op de dag van de vervaldatum</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>op dag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dag van de maand</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>op de</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierde</translation>
    </message>
    <message>
        <source>last</source>
        <translation>laatste</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Welke week</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dag van de week</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Eindigt:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>nooit</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>na</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>op</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> keer</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Aantal keer</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Gerekend vanaf:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>de vervaldatum</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>de voltooiing</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Zoals elders ingesteld</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Als voltooid markeren</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Als speciaal markeren</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Als niet speciaal markeren</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Als onvoltooid markeren</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Vandaag te doen</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Morgen te doen</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Uitstellen</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Vervaldatum kiezen...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Vervaldatum kiezen</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Herhalen...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Deze keer overslaan</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Nieuwe vervaldatum</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Deze %n taak verwijderen?</numerusform>
            <numerusform>Deze %n taken verwijderen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>&quot;%1&quot; kan niet opnieuw gedaan worden: de taak is intussen gewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>&quot;%1&quot; kan niet ongedaan gemaakt worden: de taak is intussen gewijzigd.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>%1 ongedaan maken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>%1 opnieuw doen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw doen</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Vorige aanvraag wordt nog uitgevoerd</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>De URL is ongeldig</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>De aanvraag is geannuleerd</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>HTTP-status %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Ongeldige eigenschapswaarde</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Type komt niet overeen</translation>
    </message>
</context>
</TS>
