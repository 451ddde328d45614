<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>ELENCO ATTIVITÀ</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>File iCalendar (*.ics);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Esporta attività</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importa attività</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Importa attività</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Impossibile importare %1: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Esporta attività…</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importa attività…</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>il file supera %1 GiB, la dimensione massima di un file di calendario</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>la riga supera %1 MiB, la lunghezza massima di una riga di calendario</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>il file termina prima di END:%1 (BEGIN:%1 è alla riga %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>il file non contiene alcun calendario (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>la riga contiene un byte NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è in UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>questa non è una riga iCalendar: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>un calendario inizia con BEGIN:VCALENDAR, non con %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>i componenti sono annidati su più di %1 livelli</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 senza BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 non chiude BEGIN:%2 della riga %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>impossibile leggere BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>testo al di fuori di BEGIN:VCALENDAR e END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>impossibile leggere questa riga: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 non è un giorno del calendario</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>impossibile leggere il %1 che inizia qui: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>nel VTODO che inizia qui, %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere il calendario: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(senza titolo)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n attività esportata</numerusform>
            <numerusform>%n attività esportate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n aggiunta</numerusform>
            <numerusform>%n aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n aggiornata</numerusform>
            <numerusform>%n aggiornate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltata</numerusform>
            <numerusform>%n saltate</numerusform>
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
            <numerusform>%n invariata</numerusform>
            <numerusform>%n invariate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; non è una regola di ripetizione (una RRULE come FREQ=WEEKLY;BYDAY=WE, o parole come daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>&quot;%1&quot; non è un ID di attività (un numero intero maggiore di 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; non è un giorno (YYYY-MM-DD, today, tomorrow, yesterday, +N o -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando specificato</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version non accetta argomenti</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 è specificato due volte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>&quot;%1&quot; non è un&apos;opzione di %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 richiede due argomenti</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 richiede un argomento</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>troppi argomenti per %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Inserire un titolo</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from accetta due o done, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from va usato con --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list accetta solo uno tra DAY, --past-due e --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>&quot;%1&quot; non è un numero di giorni (un numero intero maggiore di 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export richiede un nome di file, o - per lo standard output</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import richiede un nome di file, o - per lo standard input</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete vale per una sincronizzazione, non per sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync non accetta argomenti (per configurarla: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup richiede URL e USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL non deve contenere una password: viene letta dallo standard input</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>&quot;%1&quot; non è un indirizzo di server (un URL http:// o https://)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup richiede un nome utente</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Uso: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Senza comando, mostra la schermata principale. Con un comando, lavora direttamente sul file delle attività
e stampa il risultato; non apre mai una finestra.</translation>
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
        <translation>Comandi:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         aggiunge un&apos;attività (in scadenza oggi, a meno che --due non indichi
                         altro); stampa il suo ID
  list [DAY | --past-due | --all] [--json]
                         elenca le attività in scadenza il giorno DAY (predefinito: oggi), tutte le
                         attività in ritardo con i giorni di ritardo, oppure tutte le attività
  show ID [--json]       mostra un&apos;attività per intero
  done ID                segna l&apos;attività come completata; un&apos;attività ricorrente resta completata
                         nel suo giorno e passa alla volta successiva
  undone ID              segna l&apos;attività come non completata (toglie anche speciale)
  special ID             segna l&apos;attività come speciale
  delete ID              elimina l&apos;attività
  move ID DAY            fa scadere l&apos;attività il giorno DAY
  procrastinate ID N     fa scadere l&apos;attività N giorni dopo la sua scadenza
  repeat ID RULE|never   fa ripetere l&apos;attività secondo RULE, oppure ne interrompe la ripetizione
  skip ID                sposta un&apos;attività ricorrente alla volta successiva senza completarla
  export FILE | -        scrive tutte le attività in un file iCalendar (- per lo standard output)
  import FILE | -        aggiunge o aggiorna attività dai VTODO di un file iCalendar (- per lo
                         standard input); stampa «N aggiunte, M aggiornate, K saltate»
  sync                   invia le modifiche di questo file all&apos;elenco di attività sul server e ne
                         recupera le modifiche; stampa «N inviate, M ricevute, K conflitti»
  sync --allow-mass-delete  lo stesso, anche quando il server ha perso la maggior parte delle
                         attività sincronizzate (senza questa opzione, una tale sincronizzazione non
                         ne elimina nessuna qui e lo segnala)
  sync --setup URL USER  trova l&apos;elenco di attività all&apos;indirizzo URL del server per USER e li
                         conserva per la sincronizzazione; la password viene letta dallo standard
                         input e conservata nel servizio segreti del desktop
  --help                 mostra questo testo
  --version              mostra la versione</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY è YYYY-MM-DD, today, tomorrow, yesterday, +N o -N (N giorni a partire da oggi).
ID è il numero che add stampa e list mostra. Mettere -- prima di un TITLE che inizia con &quot;-&quot;.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json stampa un array di oggetti con id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; o &quot;special&quot;), daysLate (0 se l&apos;attività non è in ritardo), repeat (la
RRULE dell&apos;attività, o null) e repeatFrom (&quot;due&quot; o &quot;done&quot;, o null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE è un valore RRULE di iCalendar (FREQ=WEEKLY;BYDAY=WE) o delle parole: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Un&apos;attività si ripete a partire dalla scadenza (un calendario fisso: la
prima volta dopo il più tardo tra il suo giorno e oggi), a meno che --repeat-from done non conti dal giorno
in cui viene completata.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>L&apos;importazione legge ogni VTODO: SUMMARY è il titolo, DESCRIPTION la descrizione, il giorno è quello di
DUE (altrimenti di DTSTART, altrimenti oggi), STATUS:COMPLETED la rende completata, altrimenti PRIORITY
da 1 a 4 la rende speciale. Gli altri componenti (eventi, voci di diario) sono contati come saltati. Un
VTODO il cui UID appartiene già a un&apos;attività (esportata da qui o importata in precedenza) aggiorna
quell&apos;attività. Un file illeggibile non cambia nulla e l&apos;errore ne indica la riga. Gli UID sono
conservati in Chorewell.sync accanto al file delle attività.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>La sincronizzazione funziona con un server CalDAV (Nextcloud, Radicale, Fastmail, iCloud e altri). URL
può essere l&apos;indirizzo del server o quello dell&apos;elenco di attività stesso. Se il server contiene più
elenchi di attività, sync --setup li elenca e termina con stato 1: eseguirlo di nuovo con l&apos;indirizzo
di quello da usare. L&apos;http non cifrato è accettato solo verso questo computer (localhost, 127.0.0.1,
::1); per tutto il resto usare https, oppure accettare l&apos;http non cifrato in Strumenti &gt; Impostazioni
di sincronizzazione… della schermata principale. Le stesse impostazioni sono usate dalla schermata
principale, che si sincronizza anche da sola ogni 15 minuti (o come impostato lì).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Stato di uscita: 0 successo, 1 operazione non riuscita (il motivo è sullo standard error), 2 errore di utilizzo.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>completata</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>speciale</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>non completata</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Giorni di ritardo:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Ripetizione:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Non esiste alcuna attività con l&apos;ID %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Questo programma non può sincronizzare.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>L&apos;attività %1 non si ripete più.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>impossibile importare lo standard input: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Impossibile importare %1: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
Provare &quot;Chorewell --help&quot; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: impossibile scrivere sullo standard output: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Password per %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>L&apos;http non cifrato verso %1 invierebbe la password e le attività in chiaro: usare un indirizzo https, oppure accettare l&apos;http non cifrato per questo server in Strumenti &gt; Impostazioni di sincronizzazione… della schermata principale.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Nessuna password fornita sullo standard input.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>Nessun elenco di attività trovato in %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>La sincronizzazione è configurata con l&apos;elenco di attività in %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>La sincronizzazione è configurata con l&apos;elenco di attività «%1» in %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n giorno di ritardo)</numerusform>
            <numerusform>  (%n giorni di ritardo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>Impossibile rimandare l&apos;attività %1 di %n giorno.</numerusform>
            <numerusform>Impossibile rimandare l&apos;attività %1 di %n giorni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n attività esportata
</numerusform>
            <numerusform>%n attività esportate
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>Impossibile avviare chorewell-sync (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync esegue solo «Chorewell sync»; vedere «Chorewell --help».
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 contiene %n elenco di attività. Eseguire di nuovo «Chorewell sync --setup URL USER» con l&apos;indirizzo di quello con cui sincronizzarsi:
</numerusform>
            <numerusform>%1 contiene %n elenchi di attività. Eseguire di nuovo «Chorewell sync --setup URL USER» con l&apos;indirizzo di quello con cui sincronizzarsi:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>la risposta non è un multistatus WebDAV</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Cerca attività…</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>La schermata principale</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>La schermata principale è composta da diversi elementi. Di seguito l&apos;elenco degli elementi presenti nella schermata principale, con una breve spiegazione della funzione di ciascuno e di come usarlo.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>L&apos;elenco delle attività -- La grande area bianca sul lato sinistro della schermata principale elenca tutte le attività di un giorno. Ogni attività ha un colore in base al suo stato: un&apos;icona rossa indica un&apos;attività non ancora completata, un&apos;icona verde un&apos;attività completata e un&apos;icona gialla un&apos;attività segnata come speciale e non ancora completata. Fare clic su un&apos;attività per vederne le note nel riquadro Dettagli. Fare clic con il pulsante destro su un&apos;attività per altre opzioni, come segnarla come completata o assegnarle una nuova data.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>Il selettore della data -- Questo campo determina di quale giorno vengono mostrate le attività nell&apos;elenco delle attività. Per cambiare giorno, fare clic sulla piccola freccia verso il basso all&apos;estremità destra del campo e scegliere una data dal calendario che si apre.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>I pulsanti di navigazione -- Questi pulsanti scorrono i giorni uno alla volta. Il pulsante Giorno precedente (la freccia a sinistra) torna indietro di un giorno, il pulsante Giorno successivo (la freccia a destra) va avanti di un giorno e il pulsante Oggi (il pulsante con la lettera «O») riporta alle attività di oggi.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>Il pulsante Aggiungi -- Usare questo pulsante per creare una nuova attività.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>Il riquadro Dettagli -- Questa sezione mostra il titolo e le note dell&apos;attività selezionata. Per cambiarli, modificare il titolo o le note direttamente nel riquadro e poi fare clic sul pulsante Aggiorna.</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>Il pulsante In ritardo -- Questo pulsante viene mostrato solo quando una o più attività sono in ritardo e non sono state segnate come completate. Fare clic su di esso per vedere l&apos;elenco di tutte le attività che hanno superato la loro data e non sono completate.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Creare un&apos;attività</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Per creare una nuova attività, fare clic sul pulsante «Aggiungi» nella schermata principale. Si apre una nuova finestra che chiede la data entro cui l&apos;attività deve essere completata, un titolo e una descrizione. Selezionare l&apos;opzione «Segna come speciale» per dare all&apos;attività un&apos;icona gialla invece di una rossa, in modo che si distingua dalle altre attività. Una volta inserito tutto, fare clic sul pulsante «Salva».</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Cambiare lo stato</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Per segnare un&apos;attività come completata, o cambiarne lo stato in altro modo, individuare l&apos;attività nell&apos;elenco delle attività e fare clic su di essa con il pulsante destro. Il menu contestuale che compare permette di segnare l&apos;attività come completata, non completata o speciale.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Cambiare la data</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Individuare l&apos;attività nell&apos;elenco delle attività e fare clic su di essa con il pulsante destro. Compare un menu contestuale che offre diversi modi per assegnare all&apos;attività una nuova data.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Scadenza oggi -- Fa scadere l&apos;attività oggi, qualunque fosse la sua data precedente.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Scadenza domani -- Fa scadere l&apos;attività domani, qualunque fosse la sua data precedente.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Rimanda -- Rimanda l&apos;attività da 1 a 7 giorni, contati dalla data dell&apos;attività stessa e non da oggi. Per esempio, se un&apos;attività scadeva 3 giorni fa e la si rimanda di 1 giorno, è ancora in ritardo di 2 giorni; rimandarla di 3 giorni la fa scadere oggi.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Scegli la scadenza -- Apre una nuova finestra in cui scegliere la nuova data da un calendario a discesa.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>La schermata delle attività in ritardo</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Quando una o più attività hanno superato la loro scadenza senza essere state completate, nella schermata principale viene mostrato il pulsante rosso «In ritardo». Fare clic su di esso per aprire la schermata delle attività in ritardo, che elenca tutte le attività in ritardo e non completate. Fare clic con il pulsante destro su un&apos;attività di quell&apos;elenco per altre opzioni.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Per attivare o disattivare l&apos;avvio automatico, fare clic sul menu «Strumenti» nella schermata principale e scegliere «Opzioni di avvio automatico». Verrà chiesto se Chorewell deve avviarsi automaticamente all&apos;accesso al desktop. Rispondere «Sì» per attivare l&apos;avvio automatico: Chorewell inserisce una voce di avvio nella cartella di avvio automatico del desktop e da quel momento si avvia a ogni accesso. Rispondere «No» per disattivarlo: la voce viene rimossa e Chorewell non si avvia più da solo.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Nascondere e chiudere</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>All&apos;avvio di Chorewell, un&apos;icona viene posizionata nel vassoio di sistema. Su questo sistema si tratta dell&apos;area di notifica del pannello del desktop, e l&apos;icona vi rimane finché Chorewell non viene chiuso. Facendo clic sul pulsante di chiusura (X) nella barra del titolo della schermata principale, o scegliendo «Nascondi» dal menu «File», la schermata principale si chiude, ma Chorewell continua a funzionare nell&apos;area di notifica. Fare doppio clic sull&apos;icona nell&apos;area di notifica per mostrare di nuovo la schermata principale (sui desktop la cui area di notifica trasmette solo i clic singoli basta un clic); su un desktop senza area di notifica, avviare di nuovo Chorewell per far ricomparire la schermata principale. Per chiudere completamente il programma, scegliere «Esci» dal menu «File» della schermata principale, oppure fare clic con il pulsante destro sull&apos;icona nell&apos;area di notifica e scegliere «Esci».</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Salvare le modifiche</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Tutto ciò che si scrive nel riquadro Dettagli viene conservato. Premere Invio nel campo Titolo o fare clic su Aggiorna per salvarlo subito. Se si lascia l&apos;attività senza farlo (un&apos;altra attività, un altro giorno, Nascondi, Esci o un comando su un&apos;altra attività), Chorewell lo salva automaticamente.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Ogni attività deve avere un titolo: un titolo vuoto non viene salvato, Chorewell lo segnala e il testo scritto rimane nel campo. Quando nessuna attività è selezionata, il riquadro Dettagli è disattivato.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Una modifica salvata in questo modo può essere annullata come qualsiasi altra con Annulla (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Lavorare con più attività</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>Nell&apos;elenco delle attività e nella schermata delle attività in ritardo è possibile selezionare più attività contemporaneamente: tenere premuto Maiusc e fare clic (o premere i tasti freccia) per selezionare un intervallo, tenere premuto Ctrl e fare clic per aggiungere o togliere una singola attività, oppure premere Ctrl+A per selezionarle tutte.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>I comandi del menu contestuale agiscono allora su tutte le attività selezionate: segnarle, eliminarle (Chorewell chiede conferma una sola volta per tutte) o assegnare loro una nuova data. Un comando di questo tipo è un unico passo per Annulla.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Dopo un comando viene selezionata l&apos;attività successiva dell&apos;elenco, quindi premendo Spazio più volte di seguito si segnano le attività una dopo l&apos;altra.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Attività ricorrenti</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Un&apos;incombenza che si ripete, come portare fuori la spazzatura ogni mercoledì, va inserita una volta sola. Fare clic con il pulsante destro sull&apos;attività e scegliere «Ripeti…» (oppure scegliere in «Ripetizione» al momento della creazione): ogni tot giorni, settimane, mesi o anni, in determinati giorni della settimana, in un giorno del mese o, per esempio, l&apos;ultimo venerdì del mese, oppure dal lunedì al venerdì; senza fine, dopo un certo numero di volte o in una data. Un&apos;attività ricorrente mostra una freccia circolare dopo il titolo e il riquadro Dettagli indica come si ripete.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Contata dalla scadenza, l&apos;attività segue un calendario fisso. Contata da quando viene svolta, la volta successiva cade tanti giorni (o settimane, mesi, anni) dopo il giorno in cui la si completa: «annaffiare le piante 3 giorni dopo l&apos;ultima volta».</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Quando si segna come completata un&apos;attività ricorrente, questa rimane completata nel suo giorno e ricompare, non completata, nel giorno successivo previsto. Le volte trascorse senza che fosse svolta non si accumulano: ricompare nel primo giorno previsto dopo oggi. «Salta questa volta» la sposta a quel giorno senza completarla. Ognuna di queste operazioni è un unico passo per Annulla.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Le attività ricorrenti conservano la loro ricorrenza nei file esportati e sul server di sincronizzazione, e le ricorrenze create in altri programmi arrivano insieme alle loro attività. Quando una ricorrenza è più complessa di quanto la finestra «Ripetizione» possa mostrare, la finestra la descrive a parole e la lascia invariata finché non se ne sceglie un&apos;altra.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Annullare e rifare</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Ogni modifica alle attività può essere annullata: scegliere «Annulla» dal menu «Modifica» o premere Ctrl+Z. «Rifai» (Ctrl+Maiusc+Z o Ctrl+Y) ripete la modifica. La voce di menu indica la modifica che annullerà, per esempio «Annulla: Segna come completata».</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>La schermata principale, la schermata delle attività in ritardo e la finestra di ricerca condividono un&apos;unica cronologia. Se un&apos;attività è stata modificata altrove nel frattempo (da un altro programma o da una sincronizzazione), quel passo non viene annullato sopra la modifica più recente; Chorewell invece lo segnala.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Cercare le attività</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Scegliere «Cerca attività…» dal menu «Strumenti» o premere Ctrl+F per cercare tra le attività di tutti i giorni. L&apos;elenco mostra, man mano che si scrive, tutte le attività il cui titolo o la cui descrizione contiene le parole inserite; maiuscole, minuscole e accenti non contano, quindi «cafe» trova anche «Café».</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Fare doppio clic su un&apos;attività dell&apos;elenco, oppure selezionarla e premere Invio, per mostrarla nella schermata principale nel suo giorno.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Usare la tastiera</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>In Chorewell tutto si può fare senza mouse. Nella schermata principale: Ctrl+N aggiunge un&apos;attività, Spazio segna l&apos;attività selezionata come completata (o di nuovo come non completata), Canc la elimina, il tasto Menu o Maiusc+F10 ne apre il menu, Alt+Sinistra e Alt+Destra passano al giorno precedente e al giorno successivo, Alt+Home torna a oggi.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z annulla, Ctrl+Maiusc+Z o Ctrl+Y rifà, Ctrl+F cerca le attività, F1 mostra questa guida, F10 apre i menu, Esc nasconde la schermata principale e Ctrl+Q esce. Esc chiude anche questa finestra della guida e le finestre di dialogo.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Esportare e importare</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>«Esporta attività…» nel menu «Strumenti» scrive tutte le attività in un file iCalendar (.ics), leggibile dai programmi di calendario e di gestione delle attività. «Importa attività…» legge un file di questo tipo: le attività provenienti da Chorewell vengono aggiornate, le altre vengono aggiunte. Un&apos;importazione è un unico passo per Annulla.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell può mantenere le attività sincronizzate con un server CalDAV (Nextcloud, Radicale, Fastmail, iCloud e altri). Scegliere «Impostazioni di sincronizzazione…» dal menu «Strumenti» e inserire l&apos;indirizzo del server, il nome utente e la password; Chorewell vi trova gli elenchi di attività. La password viene conservata nel portachiavi del desktop, mai in un file.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>Chorewell si sincronizza poi poco dopo l&apos;avvio, ogni 15 minuti (o secondo l&apos;intervallo impostato), pochi secondi dopo ogni modifica e ogni volta che si sceglie «Sincronizza ora».</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Con «Promemoria attività in scadenza» selezionato nel menu «Strumenti», Chorewell segnala una volta al giorno, tramite le notifiche del desktop, quali attività sono in scadenza e quali in ritardo. Il pulsante «Mostra attività» della notifica apre la schermata principale.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>La riga di comando</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>Da un terminale, il comando Chorewell lavora sulle stesse attività: per esempio «Chorewell add &quot;Annaffiare le piante&quot; --due tomorrow», «Chorewell list», «Chorewell done 12», «Chorewell export tasks.ics» e «Chorewell sync». «Chorewell --help» elenca tutti i comandi e «man Chorewell» li spiega.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di procedura o argomento non validi</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Programma di disinstallazione</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell non è riuscito ad avviare CWL: %1/CWL manca o non è un programma.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell non è riuscito ad avviare CWL: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell non è riuscito ad avviare CWL (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL è terminato prima di essere pronto (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell non può contattare CWL: non c&apos;è alcun bus di sessione D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell non è riuscito a contattare CWL.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell non è riuscito a contattare CWL.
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
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Attività</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>Le attività in scadenza nel giorno mostrato</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Salva il titolo e la descrizione</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Mostra attività</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Mostra attività in ritardo</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Promemoria attività in scadenza</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n attività in scadenza oggi</numerusform>
            <numerusform>%n attività in scadenza oggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n in ritardo</numerusform>
            <numerusform>%n in ritardo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n attività in ritardo</numerusform>
            <numerusform>%n attività in ritardo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>dal lunedì al venerdì</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>ultimo</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1 l&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1 il giorno %2</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1 il %2 %3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 dal completamento</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, fino al %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>ogni giorno</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>ogni %n giorni</numerusform>
            <numerusform>ogni %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>ogni settimana</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>ogni %n settimane</numerusform>
            <numerusform>ogni %n settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>ogni mese</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>ogni %n mesi</numerusform>
            <numerusform>ogni %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>ogni anno</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>ogni %n anni</numerusform>
            <numerusform>ogni %n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, solo questa volta</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, ancora %n volta</numerusform>
            <numerusform>, ancora %n volte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>il servizio segreti ha rifiutato l&apos;accesso</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>nessun servizio segreti (org.freedesktop.secrets) disponibile su questo desktop</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>impossibile raggiungere il servizio segreti</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>La password non è stata salvata: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Impossibile leggere la password: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Impossibile rimuovere la password: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Impossibile registrare il percorso del programma: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Impossibile creare la cartella di %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Scenario di installazione non valido.

Se si sta tentando di eseguire questa installazione da un CD o da un&apos;altra unità protetta da scrittura, spostare il pacchetto di installazione nella cartella principale del computer. Di solito è C:\

Se il pacchetto si trova già sull&apos;unità locale, verificare che l&apos;amministratore del computer abbia concesso i permessi per creare, modificare ed eliminare file, nonché per installare programmi e registrare file .dll e .ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Programma di installazione Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>completata</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>speciale</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>non completata</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, si ripete %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERRORE:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>Il database delle attività non è un database SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Overflow: il contatore %1 ha raggiunto il valore massimo.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>ERRORE:
La scadenza non è una data valida.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>L&apos;attività %1 non si ripete.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>La scadenza non è una data valida.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Un altro programma sta scrivendo nel file delle attività; riprovare.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>Il driver del database SQLite non è installato.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>Impossibile aprire il database delle attività %1: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>Il database delle attività %1 non può essere riaperto all&apos;interno di una transazione.</translation>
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
            <numerusform>%n inviata</numerusform>
            <numerusform>%n inviate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n ricevuta</numerusform>
            <numerusform>%n ricevute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflitto</numerusform>
            <numerusform>%n conflitti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossibile aprire il file di stato della sincronizzazione %1: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Segna come speciale</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Segna come non speciale</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERRORE:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Salta questa volta</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Rimanda di %n giorno</numerusform>
            <numerusform>Rimanda di %n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell non è installato in %1: non c&apos;è alcun registro di installazione «%2». Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Il registro di installazione in %1 non descrive questa cartella, quindi non è attendibile. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Eliminare anche il database delle attività?

%1

Contiene tutte le attività. Rispondere No per conservarlo.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell è stato rimosso. Il database delle attività è stato conservato in %1; per rimuoverlo in seguito, eseguire lì il programma di disinstallazione.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell è stato rimosso.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Queste voci del registro di installazione si trovano al di fuori dell&apos;installazione e non sono state toccate:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Disinstalla Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>Il programma di disinstallazione si è interrotto: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>«%1» non è un indirizzo di server.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>«%1» non è un indirizzo http o https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell non invia nome utente e password in chiaro a %1: usare un indirizzo https, oppure accettare l&apos;http non cifrato per questo server nelle impostazioni di sincronizzazione.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell non ha inviato %1 %2: la sua intestazione %3 conteneva un a capo.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 ha inviato una risposta più grande di %2 MiB, il massimo che Chorewell legge.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 non ha terminato la risposta entro %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>Il certificato di %1 non è attendibile (%2), quindi Chorewell non si è connesso.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>Impossibile raggiungere %1: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>Nome utente o password rifiutati da %1.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 ha rifiutato l&apos;accesso a %2 (403 Forbidden): nome utente o password rifiutati per questa risorsa.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 non è riuscito (%2) su %3 %4; riprovare più tardi.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 ha risposto %2 a %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>La ricerca degli elenchi di attività è stata riavviata.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 ha inviato una risposta illeggibile (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 non ha elenchi di attività per questo utente.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 non ha inviato proprietà per %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>Nessun server di calendario per le attività trovato in %1.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>La sincronizzazione con %1 ha richiesto più di %2 ed è stata interrotta; la prossima sincronizzazione riprenderà da dove si è fermata.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>La sincronizzazione non è configurata: scegliere prima un server e un elenco di attività.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 ha inviato una risposta illeggibile (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 ha inviato una risposta illeggibile (nessun sync token).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>Impossibile leggere l&apos;attività %1 su %2: il suo ETag non è un entity tag.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>Impossibile leggere l&apos;attività %1 su %2: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (conflitto)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 ha continuato a rifiutare le modifiche ad attività cambiate lì nel frattempo; la prossima sincronizzazione riproverà.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 non ha più %2 di %n attività sincronizzata. Chorewell non ne ha eliminata nessuna qui, nel caso in cui il server le abbia perse o l&apos;elenco di attività sia quello sbagliato: per eliminarle, consentirlo nelle impostazioni di sincronizzazione (oppure eseguire «Chorewell sync --allow-mass-delete»).</numerusform>
            <numerusform>%1 non ha più %2 delle %n attività sincronizzate. Chorewell non ne ha eliminata nessuna qui, nel caso in cui il server le abbia perse o l&apos;elenco di attività sia quello sbagliato: per eliminarle, consentirlo nelle impostazioni di sincronizzazione (oppure eseguire «Chorewell sync --allow-mass-delete»).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell non è riuscito a contattare CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>non in ritardo</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Giorni di ritardo</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Cerca attività</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Parole in un titolo o in una descrizione</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Attività trovate</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Nessuna attività trovata</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n attività trovata</numerusform>
            <numerusform>%n attività trovate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>Questo desktop non ha un&apos;area di notifica: «Nascondi» sposta questa finestra nella barra delle applicazioni, Chorewell continua a funzionare in background e avviando di nuovo Chorewell la finestra ricompare.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>Il database delle attività %1 è di sola lettura: non è possibile salvare nuove attività né modifiche alle attività.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>In ritardo</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Aggiungi attività…</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Opzioni di avvio automatico</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Menu contestuale Nuova attività</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Inserire un titolo</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Si ripete %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n in ritardo</numerusform>
            <numerusform>%n in ritardo</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Avviare Chorewell automaticamente all&apos;avvio di Windows?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Avvio automatico attivato</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Avvio automatico disattivato</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Nuova scadenza</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Data non valida</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Segna come speciale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Data non valida</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Inserire un titolo</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>NON COMPLETATA</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>SPECIALE</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>COMPLETATA</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Attività in ritardo</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Giorni di ritardo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Si ripete %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, si ripete %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu dell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Nascondi attività</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Mostra attività</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Nome del programma:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Versione esatta:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Sito web di Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Domande, commenti, assistenza tecnica:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1…</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Argomento della guida:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Solo il test di accesso ai dati avviato da Setup può impostare il titolo della finestra di verifica.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>Test ADO: RIUSCITO</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Trova cartella</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Cartella di installazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Accetta cartella</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Menu delle cartelle</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Installazione realizzata da Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Questa procedura guidata accompagnerà l&apos;utente durante l&apos;installazione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continua &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Si sta per installare %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Impossibile registrare un file necessario.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup non ha potuto verificare questo computer: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Licenza per l&apos;utente finale</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Leggere il contratto di licenza prima di continuare…</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>Ho letto e accetto tutte le parti del contratto di licenza.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continua &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>ACCETTAZIONE DELLA LICENZA.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>PROSEGUENDO QUESTA INSTALLAZIONE, OPPURE INSTALLANDO, COPIANDO O UTILIZZANDO IN ALTRO MODO IL SOFTWARE, SI ACCETTA DI ESSERE VINCOLATI DA TUTTI I TERMINI DI QUESTA LICENZA. SE NON LI SI ACCETTA, ANNULLARE ORA L&apos;INSTALLAZIONE E NON UTILIZZARE IL SOFTWARE.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>È consentito installare e utilizzare una copia del software su un computer. Le seguenti restrizioni si applicano a ogni copia:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>NON È CONSENTITO DECODIFICARE, DECOMPILARE O DISASSEMBLARE IL SOFTWARE, SALVO NEI CASI IN CUI LA LEGGE APPLICABILE LO CONSENTA ESPRESSAMENTE.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>NON È CONSENTITO MODIFICARE, NOLEGGIARE, CONCEDERE IN LOCAZIONE O PRESTARE IL SOFTWARE, NÉ CREARNE OPERE DERIVATE.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>TERMINI DI LICENZA</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>I presenti termini di licenza regolano l&apos;uso di %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Concessione della licenza.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 concede una licenza non esclusiva e non trasferibile per l&apos;uso di una copia del software su un computer. Per «uso» si intendono la memorizzazione, il caricamento, l&apos;installazione e l&apos;esecuzione del software.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Proprietà.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>Il software è di proprietà di %1, che ne detiene il copyright. La licenza non conferisce alcun titolo o proprietà sul software e non costituisce la vendita di alcun diritto su di esso.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Copie e adattamenti.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>È consentito fare una copia del software solo a scopo di archiviazione. Ogni copia deve riportare le note di copyright di %1. Non è consentito copiare o adattare il software in altro modo.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Divieto di disassemblaggio.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>Non è consentito disassemblare o decompilare il software senza il previo consenso scritto di %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Trasferimento.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>La licenza termina con il trasferimento del software. Il software può essere trasferito solo insieme ai presenti termini, senza conservarne alcuna copia, e solo con il consenso scritto di %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Risoluzione.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 può risolvere questa licenza in caso di mancato rispetto di uno qualsiasi dei suoi termini. Alla risoluzione, il software e ogni sua copia devono essere distrutti.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Requisiti di esportazione.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>Non è consentito esportare o riesportare il software o una sua copia in violazione delle leggi e delle norme sull&apos;esportazione applicabili.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Completata…</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installazione completata</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Componente necessario mancante</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Per funzionare correttamente, questo programma richiede che sul computer sia installato Microsoft MDAC 2.5 o successivo. Si tratta di un componente gratuito disponibile presso Microsoft. Con una connessione a banda larga il file necessario si scarica di solito in meno di 2 minuti. Con una connessione via modem possono servire fino a 20 minuti.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Effettuare una scelta</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>Installa MDAC 2.5   (consigliato)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Continua l&apos;installazione senza MDAC e installa MDAC manualmente in seguito</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Interrompi l&apos;installazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Interrompere davvero l&apos;intera installazione?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Saltare l&apos;installazione di MDAC è sconsigliato. Questo programma potrebbe non funzionare correttamente.

Saltare davvero l&apos;installazione di MDAC?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>NOTA:
Dopo l&apos;installazione di MDAC sarà necessario riavviare l&apos;installazione di %1.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Cartella di installazione</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Aggiungi al menu Start</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Tutti gli utenti</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Solo questo utente</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Non aggiungere al menu Start</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Crea icona sul desktop</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Non aggiungere icone sul desktop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continua &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Selezionare una cartella di installazione</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossibile creare la cartella %1.
Selezionare un&apos;altra cartella</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossibile scrivere nella cartella %1.
Selezionare un&apos;altra cartella</translation>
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
        <translation>Verifica dei componenti ADO…</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Programma di installazione Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Inizializzazione…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Creazione delle cartelle…</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Registrazione delle DLL…</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Copia dei file…</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Verifica dei file…</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Creazione dei collegamenti…</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Scrittura del registro di installazione…</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Pulizia…</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup si è fermato a «%1»: non è stato possibile predisporre quanto segue:

%2

Chorewell non è installato completamente e non è stato avviato.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>La sincronizzazione non è configurata: scegliere un server e un elenco di attività in Strumenti &gt; Impostazioni di sincronizzazione…, oppure eseguire «Chorewell sync --setup URL USER».</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>È in corso un&apos;altra sincronizzazione di questo file delle attività; questa è stata saltata.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>Nel servizio segreti non è salvata alcuna password per %1: inserirla in Strumenti &gt; Impostazioni di sincronizzazione…, oppure eseguire di nuovo «Chorewell sync --setup».</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Impostazioni di sincronizzazione</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Cerca elenchi di attività</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Elenco di attività</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>solo manualmente</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Sincronizza ogni</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Indirizzo del server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Elenco di attività:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Sincronizza &amp;ogni:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Ultima sincronizzazione:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: non riuscita: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Inserire l&apos;indirizzo del server, per esempio https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Inserire nome utente e password nei rispettivi campi, non nell&apos;indirizzo.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 è un indirizzo http non cifrato: nome utente, password e attività attraverserebbero la rete in chiaro, dove altri potrebbero leggerli. Usarlo comunque?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Usare un indirizzo https per sincronizzare in modo sicuro.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Inserire prima il nome utente e la password.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Ricerca degli elenchi di attività…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>Il server non contiene elenchi di attività per questo utente.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Trovato un elenco di attività.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Cercare prima gli elenchi di attività e sceglierne uno.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Impostazioni di sincronizzazione…</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> minuti</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>Trovato %n elenco di attività: scegliere quello con cui sincronizzarsi.</numerusform>
            <numerusform>Trovati %n elenchi di attività: scegliere quello con cui sincronizzarsi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Eliminare anche qui %n attività?</numerusform>
            <numerusform>

Eliminare anche qui queste %n attività?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>giorno/i</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>settimana/e</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mese/i</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>anno/i</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Ripetizione:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>Dal lunedì al venerdì</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>ogni</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>il</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>nello stesso giorno del mese della scadenza</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>il giorno</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Giorno del mese</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>il</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultimo</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Quale settimana</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Fine:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>dopo</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>il</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> volte</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Numero di volte</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Calcola da:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>la scadenza</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>il completamento</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Come impostato altrove</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Segna come speciale</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Segna come non speciale</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Scadenza oggi</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Scadenza domani</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Rimanda</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Scegli la scadenza…</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Scegli la scadenza</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Ripeti…</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Salta questa volta</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Nuova scadenza</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Eliminare %n attività?</numerusform>
            <numerusform>Eliminare queste %n attività?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Impossibile rifare «%1»: nel frattempo l&apos;attività è stata modificata.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>Impossibile annullare «%1»: nel frattempo l&apos;attività è stata modificata.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Rifai: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rifai</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Esecuzione dell&apos;ultima richiesta ancora in corso</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>L&apos;URL non è valido</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>La richiesta è stata annullata</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>Stato HTTP %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Tipo non corrispondente</translation>
    </message>
</context>
</TS>
