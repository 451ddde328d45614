<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>LISTE DE TÂCHES</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Exporter les tâches</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importer des tâches</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Importer des tâches</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 ne peut pas être importé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Exporter les tâches…</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importer des tâches…</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>le fichier n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>le fichier dépasse %1 Gio, la taille maximale d&apos;un fichier de calendrier</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>la ligne dépasse %1 Mio, la longueur maximale d&apos;une ligne de calendrier</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>le fichier se termine avant END:%1 (BEGIN:%1 est à la ligne %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>le fichier ne contient aucun calendrier (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>la ligne contient un octet NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>ceci n&apos;est pas une ligne iCalendar&#xa0;: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>un calendrier commence par BEGIN:VCALENDAR, pas par %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>les composants sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 sans BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 ne ferme pas le BEGIN:%2 de la ligne %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>BEGIN:%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>texte en dehors de BEGIN:VCALENDAR et END:VCALENDAR&#xa0;: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>cette ligne ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>le %1 qui commence ici ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>dans le VTODO qui commence ici, %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>le calendrier n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(sans titre)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n tâche exportée</numerusform>
            <numerusform>%n tâches exportées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n ajoutée</numerusform>
            <numerusform>%n ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n mise à jour</numerusform>
            <numerusform>%n mises à jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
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
            <numerusform>%n inchangée</numerusform>
            <numerusform>%n inchangées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas une règle de répétition (une RRULE comme FREQ=WEEKLY;BYDAY=WE, ou des mots comme daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>&quot;%1&quot; n&apos;est pas un identifiant de tâche (un nombre entier supérieur à 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas un jour (YYYY-MM-DD, today, tomorrow, yesterday, +N ou -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 n&apos;accepte aucune valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 nécessite deux arguments</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 nécessite un argument</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>trop d&apos;arguments pour %1&#xa0;: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Veuillez saisir un titre</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from accepte due ou done, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from s&apos;utilise avec --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list accepte un seul de DAY, --past-due ou --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre de jours (un nombre entier supérieur à 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export nécessite un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import nécessite un nom de fichier, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete sert à une synchronisation, pas à sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync n&apos;accepte aucun argument (pour la configurer&#xa0;: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup nécessite URL et USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL ne doit pas contenir de mot de passe&#xa0;: il est lu sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>&quot;%1&quot; n&apos;est pas une adresse de serveur (une URL http:// ou https://)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup nécessite un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Utilisation&#xa0;: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Sans commande, affiche l&apos;écran principal. Avec une commande, travaille directement sur le fichier de tâches
et affiche le résultat&#xa0;; n&apos;ouvre jamais de fenêtre.</translation>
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
        <translation>Commandes&#xa0;:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         ajoute une tâche (à échéance aujourd&apos;hui, sauf si --due indique autre
                         chose)&#xa0;; affiche son identifiant
  list [DAY | --past-due | --all] [--json]
                         liste les tâches à échéance le jour DAY (par défaut&#xa0;: aujourd&apos;hui), toutes
                         les tâches en retard avec leur nombre de jours de retard, ou toutes les
                         tâches
  show ID [--json]       affiche une tâche en entier
  done ID                marque la tâche comme terminée&#xa0;; une tâche récurrente reste terminée à son
                         jour et passe à sa date suivante
  undone ID              marque la tâche comme non terminée (retire aussi la mention spéciale)
  special ID             marque la tâche comme spéciale
  delete ID              supprime la tâche
  move ID DAY            fixe l&apos;échéance de la tâche au jour DAY
  procrastinate ID N     fixe l&apos;échéance de la tâche N jours après sa propre échéance
  repeat ID RULE|never   fait se répéter la tâche selon RULE, ou arrête sa répétition
  skip ID                fait passer une tâche récurrente à sa date suivante sans la terminer
  export FILE | -        écrit toutes les tâches dans un fichier iCalendar (- pour la sortie
                         standard)
  import FILE | -        ajoute ou met à jour des tâches à partir des VTODO d&apos;un fichier iCalendar
                         (- pour l&apos;entrée standard)&#xa0;; affiche «&#xa0;N ajoutées, M mises à jour, K
                         ignorées&#xa0;»
  sync                   envoie les modifications de ce fichier à la liste de tâches du serveur et
                         récupère les siennes&#xa0;; affiche «&#xa0;N envoyées, M reçues, K conflits&#xa0;»
  sync --allow-mass-delete  la même chose, y compris quand le serveur a perdu la plupart des tâches
                         synchronisées (sans cette option, une telle synchronisation n&apos;en supprime
                         aucune ici et le signale)
  sync --setup URL USER  trouve la liste de tâches à l&apos;adresse URL du serveur pour USER et les
                         conserve pour la synchronisation&#xa0;; le mot de passe est lu sur l&apos;entrée
                         standard et conservé dans le service de secrets du bureau
  --help                 affiche ce texte
  --version              affiche la version</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY est YYYY-MM-DD, today, tomorrow, yesterday, +N ou -N (N jours à partir d&apos;aujourd&apos;hui).
ID est le numéro qu&apos;affichent add et list. Placez -- devant un TITLE qui commence par &quot;-&quot;.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json affiche un tableau d&apos;objets avec id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; ou &quot;special&quot;), daysLate (0 sauf si la tâche est en retard), repeat (la
RRULE de la tâche, ou null) et repeatFrom (&quot;due&quot; ou &quot;done&quot;, ou null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE est une valeur RRULE iCalendar (FREQ=WEEKLY;BYDAY=WE) ou des mots&#xa0;: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Une tâche se répète à partir de son échéance (rythme fixe&#xa0;: la première
fois après le plus tardif de son jour et d&apos;aujourd&apos;hui), sauf si --repeat-from done compte à partir du
jour où elle est terminée.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>L&apos;importation lit chaque VTODO&#xa0;: SUMMARY est le titre, DESCRIPTION la description, le jour est celui de
DUE (sinon de DTSTART, sinon aujourd&apos;hui), STATUS:COMPLETED la rend terminée, sinon PRIORITY 1 à 4 la
rend spéciale. Les autres composants (événements, entrées de journal) sont comptés comme ignorés. Un VTODO
dont l&apos;UID appartient déjà à une tâche (exportée d&apos;ici ou importée auparavant) met à jour cette tâche.
Un fichier illisible ne change rien et l&apos;erreur indique sa ligne. Les UID sont conservés dans
Chorewell.sync à côté du fichier de tâches.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>La synchronisation fonctionne avec un serveur CalDAV (Nextcloud, Radicale, Fastmail, iCloud et d&apos;autres).
URL peut être l&apos;adresse du serveur ou celle de la liste de tâches elle-même. Si le serveur contient
plusieurs listes de tâches, sync --setup les liste et se termine avec le code 1&#xa0;: relancez-le avec
l&apos;adresse de celle à utiliser. Le http non chiffré n&apos;est accepté que vers cette machine (localhost,
127.0.0.1, ::1)&#xa0;; pour le reste, utilisez https, ou acceptez le http non chiffré dans Outils &gt;
Paramètres de synchronisation… de l&apos;écran principal. Les mêmes paramètres servent à l&apos;écran principal,
qui synchronise aussi de lui-même toutes les 15 minutes (selon son réglage).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Code de sortie&#xa0;: 0 succès, 1 échec de l&apos;opération (la raison figure sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>terminée</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>spéciale</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>non terminée</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>Échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Jours de retard&#xa0;:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Répétition&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Il n&apos;existe aucune tâche avec l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Ce programme ne peut pas synchroniser.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>La tâche %1 ne se répète plus.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>l&apos;entrée standard ne peut pas être importée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>%1 ne peut pas être importé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell&#xa0;: %1
Essayez &quot;Chorewell --help&quot; pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell&#xa0;: impossible d&apos;écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Mot de passe pour %1&#xa0;: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Le http non chiffré vers %1 enverrait le mot de passe et les tâches en clair&#xa0;: utilisez une adresse https, ou acceptez le http non chiffré pour ce serveur dans Outils &gt; Paramètres de synchronisation… de l&apos;écran principal.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Aucun mot de passe n&apos;a été fourni sur l&apos;entrée standard.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>Aucune liste de tâches n&apos;a été trouvée à %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>La synchronisation est configurée avec la liste de tâches à %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>La synchronisation est configurée avec la liste de tâches «&#xa0;%1&#xa0;» à %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n jour de retard)</numerusform>
            <numerusform>  (%n jours de retard)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>La tâche %1 ne peut pas être reportée de %n jour.</numerusform>
            <numerusform>La tâche %1 ne peut pas être reportée de %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n tâche exportée
</numerusform>
            <numerusform>%n tâches exportées
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>Impossible de démarrer chorewell-sync (%1)&#xa0;: %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync n&apos;exécute que «&#xa0;Chorewell sync&#xa0;»&#xa0;; voir «&#xa0;Chorewell --help&#xa0;».
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 contient %n liste de tâches. Relancez «&#xa0;Chorewell sync --setup URL USER&#xa0;» avec l&apos;adresse de celle avec laquelle synchroniser&#xa0;:
</numerusform>
            <numerusform>%1 contient %n listes de tâches. Relancez «&#xa0;Chorewell sync --setup URL USER&#xa0;» avec l&apos;adresse de celle avec laquelle synchroniser&#xa0;:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>la réponse n&apos;est pas un multistatus WebDAV</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Rechercher des tâches…</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>L&apos;écran principal</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>L&apos;écran principal comporte plusieurs éléments. Voici la liste des éléments que vous y trouverez, avec une brève explication du rôle de chacun et de la façon de l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>La liste des tâches -- La grande zone blanche à gauche de l&apos;écran principal affiche toutes les tâches d&apos;une journée. Chaque tâche porte une couleur selon son état&#xa0;: une icône rouge indique une tâche qui n&apos;est pas encore terminée, une icône verte une tâche terminée, et une icône jaune une tâche marquée comme spéciale et pas encore terminée. Cliquez sur une tâche pour voir ses notes dans le cadre Détails. Cliquez avec le bouton droit sur une tâche pour d&apos;autres options, comme la marquer comme terminée ou lui donner une nouvelle date.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>Le sélecteur de date -- Cette zone détermine le jour dont les tâches sont affichées dans la liste des tâches. Pour changer de jour, cliquez sur la petite flèche vers le bas à l&apos;extrémité droite de la zone et choisissez une date dans le calendrier qui s&apos;ouvre.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>Les boutons de navigation -- Ces boutons font défiler les jours un par un. Le bouton Jour précédent (la flèche vers la gauche) recule d&apos;un jour, le bouton Jour suivant (la flèche vers la droite) avance d&apos;un jour, et le bouton Aujourd&apos;hui (le bouton marqué «&#xa0;A&#xa0;») vous ramène aux tâches du jour.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>Le bouton Ajouter -- Utilisez ce bouton pour créer une nouvelle tâche.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>Le cadre Détails -- Cette zone affiche le titre et les notes de la tâche sélectionnée. Pour les changer, modifiez le titre ou les notes directement dans le cadre, puis cliquez sur le bouton Mettre à jour.</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>Le bouton En retard -- Ce bouton n&apos;apparaît que lorsqu&apos;une ou plusieurs tâches sont en retard et n&apos;ont pas été marquées comme terminées. Cliquez dessus pour voir la liste de toutes les tâches dont la date est dépassée et qui ne sont pas terminées.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Créer une tâche</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Pour créer une nouvelle tâche, cliquez sur le bouton «&#xa0;Ajouter&#xa0;» de l&apos;écran principal. Une nouvelle fenêtre s&apos;ouvre et vous demande la date à laquelle la tâche doit être terminée, un titre et une description. Cochez l&apos;option «&#xa0;Marquer comme spéciale&#xa0;» pour donner à la tâche une icône jaune au lieu d&apos;une rouge, afin qu&apos;elle se distingue de vos autres tâches. Une fois tout saisi, cliquez sur le bouton «&#xa0;Enregistrer ».</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Changer l&apos;état</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Pour marquer une tâche comme terminée, ou changer son état d&apos;une autre façon, repérez la tâche dans la liste des tâches et cliquez dessus avec le bouton droit. Le menu contextuel qui apparaît vous permet de marquer la tâche comme terminée, non terminée ou spéciale.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Changer la date</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Repérez la tâche dans la liste des tâches et cliquez dessus avec le bouton droit. Un menu contextuel apparaît et propose plusieurs façons de donner une nouvelle date à la tâche.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Échéance aujourd&apos;hui -- Fixe l&apos;échéance de la tâche à aujourd&apos;hui, quelle que soit sa date précédente.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Échéance demain -- Fixe l&apos;échéance de la tâche à demain, quelle que soit sa date précédente.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Reporter -- Repousse la tâche de 1 à 7 jours, à compter de sa propre date et non d&apos;aujourd&apos;hui. Par exemple, si l&apos;échéance d&apos;une tâche était il y a 3 jours et que vous la reportez d&apos;un jour, elle a encore 2 jours de retard&#xa0;; la reporter de 3 jours fixe son échéance à aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Choisir l&apos;échéance -- Ouvre une nouvelle fenêtre dans laquelle vous choisissez la nouvelle date dans un calendrier déroulant.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>L&apos;écran des tâches en retard</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Lorsqu&apos;une ou plusieurs tâches ont dépassé leur échéance sans être terminées, le bouton rouge «&#xa0;En retard&#xa0;» apparaît sur l&apos;écran principal. Cliquez dessus pour ouvrir l&apos;écran des tâches en retard, qui liste toutes les tâches en retard et non terminées. Cliquez avec le bouton droit sur une tâche de cette liste pour d&apos;autres options.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Pour activer ou désactiver le démarrage automatique, cliquez sur le menu «&#xa0;Outils&#xa0;» de l&apos;écran principal et choisissez «&#xa0;Options de démarrage automatique ». Il vous est demandé si Chorewell doit démarrer automatiquement à l&apos;ouverture de votre session. Répondez «&#xa0;Oui&#xa0;» pour activer le démarrage automatique&#xa0;: Chorewell place une entrée de démarrage dans le dossier de démarrage automatique de votre bureau et démarre désormais à chaque ouverture de session. Répondez «&#xa0;Non&#xa0;» pour le désactiver&#xa0;: l&apos;entrée est supprimée et Chorewell ne démarre plus de lui-même.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Masquer et fermer</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Au démarrage de Chorewell, une icône est placée dans votre barre d&apos;état système. Sur ce système, il s&apos;agit de la zone de notification du tableau de bord de votre bureau, et l&apos;icône y reste jusqu&apos;à ce que Chorewell soit arrêté. Cliquer sur le bouton de fermeture (X) dans la barre de titre de l&apos;écran principal, ou choisir «&#xa0;Masquer&#xa0;» dans le menu «&#xa0;Fichier », ferme l&apos;écran principal, mais Chorewell continue de fonctionner dans la zone de notification. Double-cliquez sur l&apos;icône de la zone de notification pour afficher de nouveau l&apos;écran principal (sur les bureaux dont la zone de notification ne transmet que les clics simples, un seul clic suffit)&#xa0;; sur un bureau sans zone de notification, lancez de nouveau Chorewell pour faire revenir l&apos;écran principal. Pour arrêter complètement le programme, choisissez «&#xa0;Quitter&#xa0;» dans le menu «&#xa0;Fichier&#xa0;» de l&apos;écran principal, ou cliquez avec le bouton droit sur l&apos;icône de la zone de notification et choisissez «&#xa0;Quitter ».</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Enregistrer vos modifications</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Tout ce que vous saisissez dans le cadre Détails est conservé. Appuyez sur Entrée dans la zone Titre ou cliquez sur Mettre à jour pour l&apos;enregistrer immédiatement. Si vous quittez la tâche sans le faire (autre tâche, autre jour, Masquer, Quitter ou une commande sur une autre tâche), Chorewell l&apos;enregistre pour vous.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Chaque tâche doit avoir un titre&#xa0;: un titre vide n&apos;est pas enregistré, Chorewell vous le signale et le texte saisi reste dans la zone. Lorsqu&apos;aucune tâche n&apos;est sélectionnée, le cadre Détails est grisé.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Une modification enregistrée de cette façon peut être annulée comme toute autre avec Annuler (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Travailler sur plusieurs tâches</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>Dans la liste des tâches et dans l&apos;écran des tâches en retard, vous pouvez sélectionner plusieurs tâches à la fois&#xa0;: maintenez Maj enfoncée et cliquez (ou appuyez sur les touches fléchées) pour sélectionner une plage, maintenez Ctrl enfoncée et cliquez pour ajouter ou retirer une tâche, ou appuyez sur Ctrl+A pour toutes les sélectionner.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>Les commandes du menu contextuel agissent alors sur toutes les tâches sélectionnées&#xa0;: les marquer, les supprimer (Chorewell ne demande qu&apos;une seule fois pour toutes) ou leur donner une nouvelle date. Une telle commande compte comme une seule étape pour Annuler.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Après une commande, la tâche suivante de la liste est sélectionnée&#xa0;: en appuyant plusieurs fois de suite sur Espace, vous marquez ainsi les tâches l&apos;une après l&apos;autre.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Tâches récurrentes</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Une corvée qui revient, comme sortir les poubelles tous les mercredis, ne doit être saisie qu&apos;une seule fois. Cliquez avec le bouton droit sur la tâche et choisissez «&#xa0;Répéter…&#xa0;» (ou faites votre choix sous «&#xa0;Répétition&#xa0;» lors de sa création)&#xa0;: tous les X jours, semaines, mois ou années, certains jours de la semaine, un jour donné du mois ou, par exemple, son dernier vendredi, ou du lundi au vendredi&#xa0;; sans fin, après un certain nombre de fois ou à une date donnée. Une tâche récurrente affiche une flèche circulaire après son titre, et le cadre Détails indique comment elle se répète.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Comptée à partir de l&apos;échéance, la tâche suit un rythme fixe. Comptée à partir de sa réalisation, la fois suivante tombe autant de jours (ou de semaines, de mois, d&apos;années) après le jour où vous la terminez&#xa0;: «&#xa0;arroser les plantes 3 jours après la dernière fois ».</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Lorsque vous marquez une tâche récurrente comme terminée, elle reste terminée à son jour et revient, non terminée, à sa date suivante. Les fois passées sans qu&apos;elle soit faite ne s&apos;accumulent pas&#xa0;: elle revient au premier jour prévu après aujourd&apos;hui. «&#xa0;Ignorer cette fois&#xa0;» la fait passer à ce jour sans la terminer. Chacune de ces actions compte comme une seule étape pour Annuler.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Les tâches récurrentes conservent leur récurrence dans les fichiers exportés et sur votre serveur de synchronisation, et les récurrences créées dans d&apos;autres programmes accompagnent leurs tâches. Lorsqu&apos;une récurrence est plus complexe que ce que la fenêtre «&#xa0;Répétition&#xa0;» peut afficher, la fenêtre la décrit en toutes lettres et la laisse telle quelle jusqu&apos;à ce que vous en choisissiez une autre.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Annuler et rétablir</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Toute modification de vos tâches peut être annulée&#xa0;: choisissez «&#xa0;Annuler&#xa0;» dans le menu «&#xa0;Édition&#xa0;» ou appuyez sur Ctrl+Z. «&#xa0;Rétablir&#xa0;» (Ctrl+Maj+Z ou Ctrl+Y) refait la modification. L&apos;élément de menu indique la modification qu&apos;il annulera, par exemple «&#xa0;Annuler&#xa0;: Marquer comme terminée ».</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>L&apos;écran principal, l&apos;écran des tâches en retard et la fenêtre de recherche partagent un même historique. Si une tâche a été modifiée ailleurs entre-temps (par un autre programme ou par une synchronisation), cette étape n&apos;est pas annulée par-dessus la modification plus récente&#xa0;; Chorewell vous le signale à la place.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Rechercher des tâches</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Choisissez «&#xa0;Rechercher des tâches…&#xa0;» dans le menu «&#xa0;Outils&#xa0;» ou appuyez sur Ctrl+F pour chercher parmi les tâches de tous les jours. La liste affiche, au fil de la saisie, toutes les tâches dont le titre ou la description contient les mots saisis&#xa0;; la casse et les accents n&apos;ont pas d&apos;importance, ainsi «&#xa0;cafe&#xa0;» trouve aussi «&#xa0;Café ».</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Double-cliquez sur une tâche de la liste, ou sélectionnez-la et appuyez sur Entrée, pour l&apos;afficher sur l&apos;écran principal, à son propre jour.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Utiliser le clavier</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Tout dans Chorewell peut se faire sans souris. Sur l&apos;écran principal&#xa0;: Ctrl+N ajoute une tâche, Espace marque la tâche sélectionnée comme terminée (ou de nouveau comme non terminée), Suppr la supprime, la touche Menu ou Maj+F10 ouvre son menu, Alt+Gauche et Alt+Droite passent au jour précédent et au jour suivant, Alt+Début revient à aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z annule, Ctrl+Maj+Z ou Ctrl+Y rétablit, Ctrl+F recherche des tâches, F1 affiche cette aide, F10 ouvre les menus, Échap masque l&apos;écran principal et Ctrl+Q quitte. Échap ferme aussi cette fenêtre d&apos;aide et les boîtes de dialogue.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Exporter et importer</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>«&#xa0;Exporter les tâches…&#xa0;» dans le menu «&#xa0;Outils&#xa0;» écrit toutes vos tâches dans un fichier iCalendar (.ics), que les agendas et les gestionnaires de tâches savent lire. «&#xa0;Importer des tâches…&#xa0;» lit un tel fichier&#xa0;: les tâches venant de Chorewell sont mises à jour, les autres sont ajoutées. Une importation compte comme une seule étape pour Annuler.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell peut synchroniser vos tâches avec un serveur CalDAV (Nextcloud, Radicale, Fastmail, iCloud et d&apos;autres). Choisissez «&#xa0;Paramètres de synchronisation…&#xa0;» dans le menu «&#xa0;Outils&#xa0;» et saisissez l&apos;adresse du serveur, votre nom d&apos;utilisateur et votre mot de passe&#xa0;; Chorewell y trouve vos listes de tâches. Le mot de passe est conservé dans le trousseau de votre bureau, jamais dans un fichier.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>Chorewell se synchronise ensuite peu après son démarrage, toutes les 15 minutes (ou selon votre réglage), quelques secondes après chaque modification, et chaque fois que vous choisissez «&#xa0;Synchroniser maintenant ».</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Lorsque «&#xa0;Me rappeler les tâches à échéance&#xa0;» est coché dans le menu «&#xa0;Outils », Chorewell vous indique une fois par jour, par les notifications de votre bureau, les tâches à échéance et en retard. Le bouton «&#xa0;Afficher les tâches&#xa0;» de la notification ouvre l&apos;écran principal.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>La ligne de commande</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>Depuis un terminal, la commande Chorewell travaille sur les mêmes tâches&#xa0;: par exemple «&#xa0;Chorewell add &quot;Arroser les plantes&quot; --due tomorrow », «&#xa0;Chorewell list », «&#xa0;Chorewell done 12 », «&#xa0;Chorewell export tasks.ics&#xa0;» et «&#xa0;Chorewell sync ». «&#xa0;Chorewell --help&#xa0;» liste toutes les commandes, et «&#xa0;man Chorewell&#xa0;» les explique.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Programme de désinstallation</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell n&apos;a pas pu démarrer CWL&#xa0;: %1/CWL est absent ou n&apos;est pas un programme.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell n&apos;a pas pu démarrer CWL&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell n&apos;a pas pu démarrer CWL (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL s&apos;est arrêté avant d&apos;être prêt (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell ne peut pas joindre CWL&#xa0;: il n&apos;y a pas de bus de session D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell n&apos;a pas pu joindre CWL.
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell n&apos;a pas pu joindre CWL.
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>Les tâches à échéance le jour affiché</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Enregistre le titre et la description</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Afficher les tâches</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Afficher les tâches en retard</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Me rappeler les tâches à échéance</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n tâche à échéance aujourd&apos;hui</numerusform>
            <numerusform>%n tâches à échéance aujourd&apos;hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n en retard</numerusform>
            <numerusform>%n en retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n tâche en retard</numerusform>
            <numerusform>%n tâches en retard</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>du lundi au vendredi</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1 le dernier jour</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1 le %2 %3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 après sa réalisation</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, jusqu&apos;au %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>tous les jours</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>tous les %n jours</numerusform>
            <numerusform>tous les %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>toutes les semaines</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>toutes les %n semaines</numerusform>
            <numerusform>toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>tous les mois</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>tous les %n mois</numerusform>
            <numerusform>tous les %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>tous les ans</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>tous les %n ans</numerusform>
            <numerusform>tous les %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, cette fois seulement</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, encore %n fois</numerusform>
            <numerusform>, encore %n fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>le service de secrets a refusé l&apos;accès</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>aucun service de secrets (org.freedesktop.secrets) n&apos;est disponible sur ce bureau</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>le service de secrets n&apos;a pas pu être joint</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Le mot de passe n&apos;a pas été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Le mot de passe n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Le mot de passe n&apos;a pas pu être supprimé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Le chemin du programme ne peut pas être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Scénario d&apos;installation non valide.

Si vous tentez d&apos;effectuer cette installation depuis un CD ou un autre lecteur protégé en écriture, veuillez déplacer le paquet d&apos;installation dans le dossier racine de l&apos;ordinateur. Il s&apos;agit généralement de C:\

Si le paquet se trouve déjà sur le disque local, vérifiez que l&apos;administrateur de votre ordinateur vous a donné les droits de créer, modifier et supprimer des fichiers, ainsi que d&apos;installer des programmes et d&apos;enregistrer des fichiers .dll et .ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Installateur Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>terminée</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>spéciale</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>non terminée</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, se répète %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERREUR&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>La base de données des tâches n&apos;est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Dépassement&#xa0;: le compteur %1 a atteint sa valeur maximale.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>ERREUR&#xa0;:
L&apos;échéance n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>La tâche %1 ne se répète pas.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>L&apos;échéance n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Un autre programme écrit dans le fichier de tâches&#xa0;; réessayez.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>Le pilote de base de données SQLite n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>La base de données des tâches %1 n&apos;a pas pu être ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>La base de données des tâches %1 ne peut pas être rouverte au sein d&apos;une transaction.</translation>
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
            <numerusform>%n envoyée</numerusform>
            <numerusform>%n envoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n reçue</numerusform>
            <numerusform>%n reçues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Le fichier d&apos;état de synchronisation %1 n&apos;a pas pu être ouvert&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Marquer comme spéciale</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Ne plus marquer comme spéciale</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERREUR&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Ignorer cette fois</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Reporter de %n jour</numerusform>
            <numerusform>Reporter de %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell n&apos;est pas installé dans %1&#xa0;: il n&apos;y a pas de journal d&apos;installation «&#xa0;%2 ». Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Le journal d&apos;installation de %1 ne décrit pas ce dossier&#xa0;: il n&apos;est donc pas fiable. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Supprimer aussi la base de données des tâches&#xa0;?

%1

Elle contient toutes vos tâches. Répondez Non pour la conserver.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Chorewell a été supprimé. Votre base de données des tâches a été conservée dans %1&#xa0;; lancez-y le programme de désinstallation pour la supprimer plus tard.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Chorewell a été supprimé.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Ces entrées du journal d&apos;installation se trouvent hors de l&apos;installation et n&apos;ont pas été touchées&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Désinstaller Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>Le programme de désinstallation s&apos;est arrêté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse de serveur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse http ou https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell n&apos;envoie pas votre nom d&apos;utilisateur et votre mot de passe en clair à %1&#xa0;: utilisez une adresse https, ou acceptez le http non chiffré pour ce serveur dans les paramètres de synchronisation.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell n&apos;a pas envoyé %1 %2&#xa0;: son en-tête %3 contenait un saut de ligne.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 a envoyé une réponse de plus de %2 Mio, le maximum que Chorewell lit.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 n&apos;a pas fini de répondre en %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>Le certificat de %1 n&apos;est pas fiable (%2)&#xa0;: Chorewell ne s&apos;y est donc pas connecté.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>%1 n&apos;a pas pu être joint&#xa0;: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe a été refusé par %1.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 a refusé l&apos;accès à %2 (403 Forbidden)&#xa0;: le nom d&apos;utilisateur ou le mot de passe a été refusé pour cette ressource.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 a échoué (%2) sur %3 %4&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 a répondu %2 à %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>La recherche des listes de tâches a été relancée.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 a envoyé une réponse illisible (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 n&apos;a aucune liste de tâches pour cet utilisateur.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 n&apos;a envoyé aucune propriété pour %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>Aucun serveur de calendrier pour les tâches n&apos;a été trouvé à %1.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>La synchronisation avec %1 a duré plus de %2 et a été arrêtée&#xa0;; la prochaine synchronisation reprendra là où elle s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>La synchronisation n&apos;est pas configurée&#xa0;: choisissez d&apos;abord un serveur et une liste de tâches.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 a envoyé une réponse illisible (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 a envoyé une réponse illisible (pas de jeton de synchronisation).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>La tâche %1 sur %2 n&apos;a pas pu être lue&#xa0;: son ETag n&apos;est pas une balise d&apos;entité.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>La tâche %1 sur %2 n&apos;a pas pu être lue&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (conflit)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 a continué de refuser les modifications de tâches qui y avaient changé entre-temps&#xa0;; la prochaine synchronisation réessaiera.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 n&apos;a plus %2 tâche synchronisée sur %n. Chorewell n&apos;en a supprimé aucune ici, au cas où le serveur les aurait perdues ou que la liste de tâches ne serait pas la bonne&#xa0;: pour les supprimer, autorisez-le dans les paramètres de synchronisation (ou exécutez «&#xa0;Chorewell sync --allow-mass-delete&#xa0;»).</numerusform>
            <numerusform>%1 n&apos;a plus %2 des %n tâches synchronisées. Chorewell n&apos;en a supprimé aucune ici, au cas où le serveur les aurait perdues ou que la liste de tâches ne serait pas la bonne&#xa0;: pour les supprimer, autorisez-le dans les paramètres de synchronisation (ou exécutez «&#xa0;Chorewell sync --allow-mass-delete&#xa0;»).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell n&apos;a pas pu joindre CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>pas en retard</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Jours de retard</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Rechercher des tâches</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Mots d&apos;un titre ou d&apos;une description</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Tâches trouvées</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Aucune tâche trouvée</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n tâche trouvée</numerusform>
            <numerusform>%n tâches trouvées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification&#xa0;: «&#xa0;Masquer&#xa0;» place cette fenêtre dans la barre des tâches, Chorewell continue de fonctionner en arrière-plan, et relancer Chorewell la fait revenir.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>La base de données des tâches %1 est en lecture seule&#xa0;: les nouvelles tâches et les modifications de tâches ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Ajouter une tâche…</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Options de démarrage automatique</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Menu contextuel Nouvelle tâche</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Veuillez saisir un titre</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Se répète %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n en retard</numerusform>
            <numerusform>%n en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Voulez-vous que Chorewell démarre automatiquement au démarrage de Windows&#xa0;?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Démarrage automatique activé</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Démarrage automatique désactivé</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Nouvelle échéance</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Date non valide</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Marquer comme spéciale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Veuillez saisir un titre</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>NON TERMINÉE</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>SPÉCIALE</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>TERMINÉE</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Tâches en retard</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Jours de retard</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Se répète %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, se répète %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu de la zone de notification</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Masquer les tâches</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Afficher les tâches</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Nom du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Version exacte&#xa0;:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Site web de Vantrey&#xa0;:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Questions, commentaires, assistance technique&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1…</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Sujet d&apos;aide&#xa0;:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Seul le test d&apos;accès aux données lancé par Setup peut définir le titre de la fenêtre de vérification.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>Test ADO&#xa0;: RÉUSSI</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Accepter le dossier</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Menu des dossiers</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Installation réalisée par Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Cet assistant va vous guider tout au long de l&apos;installation.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuer &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Vous allez installer %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Impossible d&apos;enregistrer un fichier requis.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup n&apos;a pas pu vérifier cet ordinateur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Licence d&apos;utilisation</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Veuillez lire le contrat de licence avant de continuer…</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>J&apos;ai lu et j&apos;accepte l&apos;ensemble du contrat de licence.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuer &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>ACCEPTATION DE LA LICENCE.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>EN POURSUIVANT CETTE INSTALLATION, OU EN INSTALLANT, COPIANT OU UTILISANT DE TOUTE AUTRE MANIÈRE LE LOGICIEL, VOUS ACCEPTEZ D&apos;ÊTRE LIÉ PAR TOUS LES TERMES DE CETTE LICENCE. SI VOUS NE LES ACCEPTEZ PAS, ANNULEZ L&apos;INSTALLATION MAINTENANT ET N&apos;UTILISEZ PAS LE LOGICIEL.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>Vous pouvez installer et utiliser une copie du logiciel sur un ordinateur. Les restrictions suivantes s&apos;appliquent à chaque copie&#xa0;:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>VOUS NE POUVEZ PAS RÉTRO-CONCEVOIR, DÉCOMPILER OU DÉSASSEMBLER LE LOGICIEL, SAUF SI LA LOI APPLICABLE L&apos;AUTORISE EXPRESSÉMENT.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>VOUS NE POUVEZ PAS MODIFIER, LOUER, DONNER EN LOCATION OU PRÊTER LE LOGICIEL, NI CRÉER D&apos;ŒUVRES DÉRIVÉES.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>CONDITIONS DE LICENCE</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Les présentes conditions de licence régissent votre utilisation de %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Octroi de licence.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 vous accorde une licence non exclusive et non transférable d&apos;utilisation d&apos;une copie du logiciel sur un ordinateur. «&#xa0;Utilisation&#xa0;» signifie le stockage, le chargement, l&apos;installation et l&apos;exécution du logiciel.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Propriété.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>Le logiciel est la propriété de %1, qui en détient les droits d&apos;auteur. Votre licence ne vous confère aucun titre ni aucune propriété sur le logiciel et ne constitue la vente d&apos;aucun droit sur celui-ci.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Copies et adaptations.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>Vous pouvez faire une copie du logiciel à des fins d&apos;archivage uniquement. Chaque copie doit porter les mentions de droits d&apos;auteur de %1. Vous ne pouvez pas copier ou adapter le logiciel d&apos;une autre manière.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Interdiction de désassemblage.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>Vous ne pouvez pas désassembler ou décompiler le logiciel sans l&apos;accord écrit préalable de %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Cession.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Votre licence prend fin lorsque vous cédez le logiciel. Vous ne pouvez le céder qu&apos;accompagné des présentes conditions, sans en conserver de copie, et uniquement avec l&apos;accord écrit de %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Résiliation.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 peut mettre fin à cette licence si vous n&apos;en respectez pas l&apos;une des conditions. À sa résiliation, vous devez détruire le logiciel ainsi que toutes ses copies.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Exigences en matière d&apos;exportation.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>Vous ne pouvez pas exporter ou réexporter le logiciel ou l&apos;une de ses copies en violation des lois et règles d&apos;exportation qui s&apos;y appliquent.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Terminé…</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installation terminée</translation>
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
        <translation>Composant requis manquant</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Pour que ce programme fonctionne correctement, Microsoft MDAC 2.5 ou une version ultérieure doit être installé sur votre ordinateur. Il s&apos;agit d&apos;un composant gratuit proposé par Microsoft. Avec une connexion haut débit, le fichier requis se télécharge généralement en moins de 2 minutes. Avec une connexion par modem, cela peut prendre jusqu&apos;à 20 minutes.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Veuillez faire un choix</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>Installer MDAC 2.5   (recommandé)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Poursuivre l&apos;installation sans MDAC, et installer MDAC manuellement plus tard</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Abandonner l&apos;installation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Voulez-vous vraiment abandonner toute l&apos;installation&#xa0;?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Il est déconseillé d&apos;ignorer l&apos;installation de MDAC. Ce programme risque de ne pas fonctionner correctement.

Voulez-vous vraiment ignorer l&apos;installation de MDAC&#xa0;?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>REMARQUE&#xa0;:
Vous devrez relancer l&apos;installation de %1 une fois MDAC installé.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Ajouter au menu Démarrer</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Cet utilisateur uniquement</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Ne pas ajouter au menu Démarrer</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Créer une icône sur le bureau</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Ne pas ajouter d&apos;icône sur le bureau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuer &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Veuillez choisir un dossier d&apos;installation</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n&apos;a pas pu être créé.
Veuillez choisir un autre dossier</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible d&apos;écrire dans le dossier %1.
Veuillez choisir un autre dossier</translation>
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
        <translation>Vérification des composants ADO…</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Installateur Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Initialisation…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Création des dossiers…</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Enregistrement des DLL…</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Copie des fichiers…</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Vérification des fichiers…</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Création des raccourcis…</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Écriture du journal d&apos;installation…</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Nettoyage…</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup s&apos;est arrêté à l&apos;étape «&#xa0;%1&#xa0;»&#xa0;: ceci n&apos;a pas pu être mis en place&#xa0;:

%2

Chorewell n&apos;est pas complètement installé et n&apos;a pas été démarré.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>La synchronisation n&apos;est pas configurée&#xa0;: choisissez un serveur et une liste de tâches dans Outils &gt; Paramètres de synchronisation…, ou exécutez «&#xa0;Chorewell sync --setup URL USER ».</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Une autre synchronisation de ce fichier de tâches est en cours&#xa0;; celle-ci a été ignorée.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>Aucun mot de passe pour %1 n&apos;est enregistré dans le service de secrets&#xa0;: saisissez-le dans Outils &gt; Paramètres de synchronisation…, ou exécutez de nouveau «&#xa0;Chorewell sync --setup ».</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Paramètres de synchronisation</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Rechercher les listes de tâches</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>manuellement uniquement</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Synchroniser toutes les</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Liste de tâches&#xa0;:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Synchroniser &amp;toutes les&#xa0;:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Dernière synchronisation&#xa0;:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1&#xa0;: échec&#xa0;: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Saisissez l&apos;adresse du serveur, par exemple https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Saisissez le nom d&apos;utilisateur et le mot de passe dans leurs propres champs, pas dans l&apos;adresse.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 est une adresse http non chiffrée&#xa0;: votre nom d&apos;utilisateur, votre mot de passe et vos tâches circuleraient en clair sur le réseau, où d&apos;autres pourraient les lire. L&apos;utiliser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Utilisez une adresse https pour synchroniser en toute sécurité.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Saisissez d&apos;abord le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Recherche des listes de tâches…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>Le serveur ne contient aucune liste de tâches pour cet utilisateur.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Une liste de tâches trouvée.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Recherchez d&apos;abord les listes de tâches et choisissez-en une.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Paramètres de synchronisation…</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> minutes</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>%n liste de tâches trouvée&#xa0;: choisissez celle avec laquelle synchroniser.</numerusform>
            <numerusform>%n listes de tâches trouvées&#xa0;: choisissez celle avec laquelle synchroniser.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Supprimer aussi ici %n tâche&#xa0;?</numerusform>
            <numerusform>

Supprimer aussi ici ces %n tâches&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>an(s)</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Répétition&#xa0;:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>Du lundi au vendredi</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>intervalle de</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>le</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>le même jour du mois que l&apos;échéance</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>le jour</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>le</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Quelle semaine</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>après</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>le</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> fois</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Compter depuis&#xa0;:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>l&apos;échéance</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>la réalisation</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Comme défini ailleurs</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Marquer comme spéciale</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Ne plus marquer comme spéciale</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Échéance aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Échéance demain</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Choisir l&apos;échéance…</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Choisir l&apos;échéance</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Répéter…</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Ignorer cette fois</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Nouvelle échéance</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Supprimer %n tâche&#xa0;?</numerusform>
            <numerusform>Supprimer ces %n tâches&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être rétabli&#xa0;: la tâche a été modifiée entre-temps.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être annulé&#xa0;: la tâche a été modifiée entre-temps.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Exécution de la requête précédente en cours</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>L&apos;URL est mal formée</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>La requête a été annulée</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>Statut HTTP %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Type incompatible</translation>
    </message>
</context>
</TS>
