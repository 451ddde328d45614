<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>LISTA DE TAREAS</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Exportar tareas</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importar tareas</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Importar tareas</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Exportar tareas...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importar tareas...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>el archivo ocupa más de %1 GiB, el máximo que puede ocupar un archivo de calendario</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>la línea ocupa más de %1 MiB, el máximo que puede ocupar una línea de calendario</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>el archivo termina antes de END:%1 (BEGIN:%1 está en la línea %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>el archivo no contiene ningún calendario (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>la línea contiene un byte NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>esta no es una línea de iCalendar: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>un calendario empieza por BEGIN:VCALENDAR, no por %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>hay componentes anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 sin BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 no cierra el BEGIN:%2 de la línea %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>no se puede leer BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>texto fuera de BEGIN:VCALENDAR y END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>no se puede leer esta línea: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 no es un día del calendario</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>no se puede leer el %1 que empieza aquí: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>en el VTODO que empieza aquí, %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se pudo escribir el calendario: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(sin título)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n tarea exportada</numerusform>
            <numerusform>%n tareas exportadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n añadida</numerusform>
            <numerusform>%n añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n actualizada</numerusform>
            <numerusform>%n actualizadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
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
            <numerusform>%n sin cambios</numerusform>
            <numerusform>%n sin cambios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>«%1» no es una regla de repetición (una RRULE como FREQ=WEEKLY;BYDAY=WE, o palabras como daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>«%1» no es un id de tarea (un número entero mayor que 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>«%1» no es un día (YYYY-MM-DD, today, tomorrow, yesterday, +N o -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version no admite argumentos</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>«%1» no es una opción de %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 necesita dos argumentos</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 necesita un argumento</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>demasiados argumentos para %1: «%2»</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Introduce un título</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from admite due o done, no «%1»</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from va con --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list admite solo uno de DAY, --past-due o --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>«%1» no es un número de días (un número entero mayor que 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export necesita un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import necesita un nombre de archivo, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete es para una sincronización, no para sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync no admite argumentos (para configurarla: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup necesita URL y USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL no debe contener ninguna contraseña: se lee de la entrada estándar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>«%1» no es una dirección de servidor (una URL http:// o https://)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup necesita un nombre de usuario</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Uso: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Sin comando, muestra la pantalla principal. Con un comando, trabaja directamente con el archivo de tareas
e imprime el resultado; nunca abre una ventana.</translation>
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
        <translation>Comandos:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         añade una tarea (para hoy, salvo que --due indique otra cosa); imprime su id
  list [DAY | --past-due | --all] [--json]
                         lista las tareas que vencen el DAY (por omisión: hoy), todas las tareas
                         vencidas con sus días de retraso, o todas las tareas
  show ID [--json]       muestra una tarea completa
  done ID                marca la tarea como completada; una tarea que se repite queda completada en
                         su día y pasa a su siguiente fecha
  undone ID              marca la tarea como incompleta (también le quita la marca de especial)
  special ID             marca la tarea como especial
  delete ID              elimina la tarea
  move ID DAY            hace que la tarea venza el DAY
  procrastinate ID N     hace que la tarea venza N días después de su propia fecha de vencimiento
  repeat ID RULE|never   hace que la tarea se repita según RULE, o que deje de repetirse
  skip ID                pasa una tarea que se repite a su siguiente fecha sin completarla
  export FILE | -        escribe todas las tareas en un archivo iCalendar (- para la salida estándar)
  import FILE | -        añade o actualiza tareas a partir de los VTODO de un archivo iCalendar
                         (- para la entrada estándar); imprime
                         &quot;N añadidas, M actualizadas, K omitidas&quot;
  sync                   envía los cambios de este archivo a la lista de tareas del servidor y trae
                         sus cambios; imprime &quot;N enviadas, M recibidas, K conflictos&quot;
  sync --allow-mass-delete  lo mismo, también cuando el servidor ha perdido la mayoría de las tareas
                         sincronizadas (sin esta opción, esa sincronización no elimina ninguna aquí y
                         lo indica)
  sync --setup URL USER  busca la lista de tareas en la dirección URL del servidor para USER y guarda
                         ambos para sincronizar; la contraseña se lee de la entrada estándar y se
                         guarda en el servicio de secretos del escritorio
  --help                 muestra este texto
  --version              muestra la versión</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY es YYYY-MM-DD, today, tomorrow, yesterday, +N o -N (N días a partir de hoy).
ID es el número que imprime add y muestra list. Pon -- delante de un TITLE que empiece por &quot;-&quot;.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json imprime una matriz de objetos con id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; o &quot;special&quot;), daysLate (0 salvo que la tarea esté vencida), repeat (la
RRULE de la tarea, o null) y repeatFrom (&quot;due&quot; o &quot;done&quot;, o null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE es un valor RRULE de iCalendar (FREQ=WEEKLY;BYDAY=WE) o palabras: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Una tarea se repite desde su fecha de vencimiento (una programación
fija: la primera vez después de su día o de hoy, lo que sea más tarde), salvo que --repeat-from done
cuente desde el día en que se completa.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>La importación lee cada VTODO: SUMMARY es el título, DESCRIPTION la descripción, el día es el de DUE
(si no, el de DTSTART; si no, hoy), STATUS:COMPLETED la marca como completada y, si no, PRIORITY de 1 a 4
la marca como especial. Los demás componentes (eventos, entradas de diario) se cuentan como omitidos.
Un VTODO cuyo UID ya pertenece a una tarea (exportada desde aquí o importada antes) actualiza esa tarea.
Un archivo que no se puede leer no cambia nada y el error indica su línea. Los UID se guardan en
Chorewell.sync, junto al archivo de tareas.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>La sincronización funciona con un servidor CalDAV (Nextcloud, Radicale, Fastmail, iCloud y otros). URL puede
ser la dirección del servidor o la de la propia lista de tareas. Si el servidor tiene varias listas de
tareas, sync --setup las muestra y termina con el estado 1: vuelve a ejecutarlo con la dirección de la que
quieras usar. Solo se acepta http sin cifrar hacia esta máquina (localhost, 127.0.0.1, ::1); para todo lo
demás usa https, o acepta http sin cifrar en Extras &gt; Configuración de sincronización... de la pantalla
principal. La pantalla principal usa la misma configuración y también sincroniza por sí sola cada
15 minutos (según lo que se haya configurado allí).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Estado de salida: 0 éxito, 1 el trabajo falló (el motivo aparece en la salida de error estándar), 2 error de uso.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>completada</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>especial</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>Vence:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Días de retraso:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Se repite:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>No hay ninguna tarea con el id %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Este programa no puede sincronizar.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>La tarea %1 ya no vuelve a repetirse.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>no se puede importar la entrada estándar: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
Prueba «Chorewell --help» para obtener más información.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: no se pudo escribir en la salida estándar: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Con http sin cifrar, la contraseña y las tareas se enviarían a %1 sin cifrar: usa una dirección https, o acepta http sin cifrar para este servidor en Extras &gt; Configuración de sincronización... de la pantalla principal.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>No se recibió ninguna contraseña por la entrada estándar.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>No se encontraron listas de tareas en %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>La sincronización está configurada con la lista de tareas de %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>La sincronización está configurada con la lista de tareas «%1» de %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n día de retraso)</numerusform>
            <numerusform>  (%n días de retraso)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>La tarea %1 no se puede posponer %n día.</numerusform>
            <numerusform>La tarea %1 no se puede posponer %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n tarea exportada
</numerusform>
            <numerusform>%n tareas exportadas
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>No se pudo iniciar chorewell-sync (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>chorewell-sync solo ejecuta «Chorewell sync»; consulta «Chorewell --help».
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 tiene %n lista de tareas. Vuelve a ejecutar &quot;Chorewell sync --setup URL USER&quot; con la dirección de la lista con la que quieras sincronizar:
</numerusform>
            <numerusform>%1 tiene %n listas de tareas. Vuelve a ejecutar &quot;Chorewell sync --setup URL USER&quot; con la dirección de la lista con la que quieras sincronizar:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>la respuesta no es un multistatus de WebDAV</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Buscar tareas...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>La pantalla principal</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>La pantalla principal tiene varios componentes. A continuación encontrarás una lista de los elementos de la pantalla principal, con una breve explicación de para qué sirve cada uno y cómo usarlo.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>La lista de tareas -- El área blanca grande de la parte izquierda de la pantalla principal muestra todas las tareas de un día. Cada tarea lleva un color según su estado: un icono rojo indica una tarea que aún no se ha completado, un icono verde indica una tarea completada y un icono amarillo indica una tarea marcada como especial que aún no se ha completado. Pulsa en una tarea para ver sus notas en el marco «Detalles». Pulsa con el botón derecho en una tarea para ver más opciones, como marcarla como completada o darle una fecha nueva.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>El selector de fecha -- Este cuadro determina de qué día se muestran las tareas en la lista de tareas. Para cambiar de día, pulsa la pequeña flecha hacia abajo del extremo derecho del cuadro y elige una fecha en el calendario que se abre.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>Los botones de navegación -- Estos botones recorren los días de uno en uno. El botón «Día anterior» (la flecha izquierda) retrocede un día, el botón «Día siguiente» (la flecha derecha) avanza un día y el botón «Hoy» (el botón con la letra «H») te devuelve a las tareas de hoy.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>El botón «Añadir tarea» -- Usa este botón para crear una tarea nueva.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>El marco «Detalles» -- Esta sección muestra el título y las notas de la tarea seleccionada. Para cambiarlos, edita el título o las notas ahí mismo, en el marco, y después pulsa el botón «Actualizar».</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>El botón «Vencidas» -- Este botón solo se muestra cuando una o más tareas han vencido y no se han marcado como completadas. Púlsalo para ver una lista de todas las tareas que han pasado su fecha y no están completadas.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Crear una tarea</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Para crear una tarea nueva, pulsa el botón «Añadir tarea» de la pantalla principal. Se abre una ventana nueva que te pide la fecha en la que debe completarse la tarea, un título y una descripción. Activa la opción «Marcar como especial» para que la tarea tenga un icono amarillo en lugar de uno rojo y destaque entre tus demás tareas. Cuando lo hayas introducido todo, pulsa el botón «Guardar».</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Cambiar el estado</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Para marcar una tarea como completada, o cambiar su estado de otro modo, busca la tarea en la lista de tareas y pulsa sobre ella con el botón derecho. El menú emergente que aparece te permite marcarla como completada, incompleta o especial.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Cambiar la fecha</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Busca la tarea en la lista de tareas y pulsa sobre ella con el botón derecho. Aparece un menú emergente con varias formas de darle una fecha nueva.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Para hoy -- Hace que la tarea venza hoy, fuera cual fuera su fecha anterior.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Para mañana -- Hace que la tarea venza mañana, fuera cual fuera su fecha anterior.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Posponer -- Aplaza la tarea de 1 a 7 días, contados desde la fecha de la propia tarea y no desde hoy. Por ejemplo, si una tarea venció hace 3 días y la pospones 1 día, sigue llevando 2 días vencida; si la pospones 3 días, vence hoy.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Elegir fecha de vencimiento -- Abre una ventana nueva en la que eliges la fecha nueva en un calendario desplegable.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>La pantalla de tareas vencidas</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Cuando una o más tareas han pasado su fecha de vencimiento sin completarse, la pantalla principal muestra el botón rojo «Vencidas». Púlsalo para abrir la pantalla de tareas vencidas, que muestra todas las tareas vencidas e incompletas. Pulsa con el botón derecho en una tarea de esa lista para ver más opciones.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Para activar o desactivar el inicio automático, pulsa el menú «Extras» de la pantalla principal y elige «Opciones de inicio automático». Se te preguntará si Chorewell debe iniciarse automáticamente cuando inicies sesión en tu escritorio. Responde «Sí» para activar el inicio automático: Chorewell pone una entrada de inicio en la carpeta de inicio automático de tu escritorio y, a partir de entonces, se inicia cada vez que inicias sesión. Responde «No» para desactivarlo: la entrada se elimina y Chorewell deja de iniciarse por sí solo.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Ocultar y cerrar</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Al iniciar Chorewell, se coloca un icono en la bandeja del sistema. En este sistema se trata del área de notificación del panel de tu escritorio, y el icono permanece ahí hasta que se cierra Chorewell. Pulsar el botón de cerrar (X) de la barra de título de la pantalla principal, o elegir «Ocultar» en el menú «Archivo», cierra la pantalla principal, pero Chorewell sigue ejecutándose en el área de notificación. Haz doble clic en el icono de la bandeja para volver a mostrar la pantalla principal (en los escritorios cuya área de notificación solo transmite clics simples, basta con un clic); en un escritorio sin área de notificación, vuelve a iniciar Chorewell para recuperar la pantalla principal. Para cerrar el programa por completo, elige «Salir» en el menú «Archivo» de la pantalla principal, o pulsa con el botón derecho en el icono de la bandeja y elige «Salir».</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Todo lo que escribes en el marco «Detalles» se conserva. Pulsa Intro en el cuadro «Título» o pulsa «Actualizar» para guardarlo en el momento. Si dejas la tarea sin hacerlo (al pasar a otra tarea u otro día, con «Ocultar» o «Salir», o con un comando sobre otra tarea), Chorewell lo guarda por ti.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Toda tarea necesita un título: un título vacío no se guarda, Chorewell te lo indica y el texto que escribiste se queda en el cuadro. Cuando no hay ninguna tarea seleccionada, el marco «Detalles» aparece atenuado.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Un cambio guardado así se puede deshacer como cualquier otro con «Deshacer» (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Trabajar con varias tareas</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>En la lista de tareas y en la pantalla de tareas vencidas puedes seleccionar varias tareas a la vez: mantén pulsada Mayús y haz clic (o usa las teclas de flecha) para seleccionar un intervalo, mantén pulsada Ctrl y haz clic para añadir o quitar una tarea, o pulsa Ctrl+A para seleccionarlas todas.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>Los comandos del menú del botón derecho actúan entonces sobre todas las tareas seleccionadas: marcarlas, eliminarlas (Chorewell pregunta una sola vez por todas) o darles una fecha nueva. Cada uno de estos comandos es un solo paso para «Deshacer».</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Tras un comando se selecciona la siguiente tarea de la lista, así que al pulsar Espacio una y otra vez se marcan las tareas una tras otra.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Tareas que se repiten</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Una tarea que vuelve, como sacar la basura todos los miércoles, solo hay que introducirla una vez. Pulsa con el botón derecho en la tarea y elige «Repetir...» (o elige en «Repetir» al crearla): cada tantos días, semanas, meses o años, en los días de la semana que elijas, en un día del mes o, por ejemplo, en su último viernes, o todos los días laborables; sin fin, tras un número de veces o en una fecha. Una tarea que se repite muestra una flecha circular tras su título, y el marco «Detalles» indica cómo se repite.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Contada desde la fecha de vencimiento, la tarea sigue una programación fija. Contada desde que se completa, la siguiente vez llega tantos días (o semanas, meses, años) después del día en que la completas: «regar las plantas 3 días después de la última vez».</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Cuando marcas como completada una tarea que se repite, se queda completada en su propio día y vuelve, incompleta, en su siguiente fecha. Las veces que pasaron sin hacerla no se acumulan: vuelve el primer día de su programación posterior a hoy. «Saltar esta vez» la pasa a ese día sin completarla. Cada una de estas acciones es un solo paso para «Deshacer».</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Las tareas que se repiten conservan su programación en los archivos exportados y en tu servidor de sincronización, y las programaciones creadas en otros programas llegan con sus tareas. Cuando una programación tiene más detalles de los que puede mostrar la ventana «Repetir», la ventana la describe con palabras y la deja como está hasta que elijas otra.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Deshacer y rehacer</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Cualquier cambio en tus tareas se puede deshacer: elige «Deshacer» en el menú «Editar» o pulsa Ctrl+Z. «Rehacer» (Ctrl+Mayús+Z o Ctrl+Y) vuelve a hacer el cambio. El elemento del menú indica el cambio que deshará, por ejemplo «Deshacer Marcar como completada».</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>La pantalla principal, la pantalla de tareas vencidas y la ventana «Buscar tareas» comparten un mismo historial. Si una tarea se ha cambiado desde entonces en otro lugar (en otro programa o en una sincronización), ese paso no se deshace por encima del cambio más reciente; en su lugar, Chorewell te lo indica.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Buscar tareas</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Elige «Buscar tareas...» en el menú «Extras» o pulsa Ctrl+F para buscar en las tareas de todos los días. La lista muestra, a medida que escribes, todas las tareas cuyo título o descripción contiene las palabras que escribes; no importan las mayúsculas ni los acentos, así que «cafe» también encuentra «Café».</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Haz doble clic en una tarea de la lista, o selecciónala y pulsa Intro, para mostrarla en la pantalla principal, en su propio día.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Usar el teclado</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>En Chorewell todo se puede hacer sin ratón. En la pantalla principal: Ctrl+N añade una tarea, Espacio marca la tarea seleccionada como completada (o de nuevo como incompleta), Supr la elimina, la tecla Menú o Mayús+F10 abre su menú, Alt+Izquierda y Alt+Derecha van al día anterior y al siguiente, y Alt+Inicio va a hoy.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z deshace, Ctrl+Mayús+Z o Ctrl+Y rehace, Ctrl+F busca tareas, F1 muestra esta ayuda, F10 abre los menús, Esc oculta la pantalla principal y Ctrl+Q sale del programa. Esc también cierra esta ventana de ayuda y los cuadros de diálogo.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Exportar e importar</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>«Exportar tareas...», en el menú «Extras», escribe todas tus tareas en un archivo iCalendar (.ics), que pueden leer los programas de calendario y de tareas. «Importar tareas...» lee un archivo así: las tareas que proceden de Chorewell se actualizan y las demás se añaden. Una importación es un solo paso para «Deshacer».</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>Chorewell puede mantener tus tareas sincronizadas con un servidor CalDAV (Nextcloud, Radicale, Fastmail, iCloud y otros). Elige «Configuración de sincronización...» en el menú «Extras» e introduce la dirección del servidor, tu nombre de usuario y tu contraseña; Chorewell encuentra allí tus listas de tareas. La contraseña se guarda en el almacén de contraseñas de tu escritorio, nunca en un archivo.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>A partir de entonces, Chorewell sincroniza poco después de iniciarse, cada 15 minutos (o como lo configures), unos segundos después de cada cambio y siempre que elijas «Sincronizar ahora».</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Con «Recordarme las tareas pendientes» marcado en el menú «Extras», Chorewell te indica una vez al día, mediante las notificaciones de tu escritorio, qué tareas vencen y cuáles están vencidas. El botón «Mostrar tareas» de la notificación abre la pantalla principal.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>La línea de comandos</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>Desde una terminal, el comando Chorewell trabaja con las mismas tareas: por ejemplo, «Chorewell add &quot;Regar las plantas&quot; --due tomorrow», «Chorewell list», «Chorewell done 12», «Chorewell export tasks.ics» y «Chorewell sync». «Chorewell --help» muestra todos los comandos y «man Chorewell» los explica.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>Desinstalador</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>Chorewell no pudo iniciar CWL: %1/CWL no existe o no es un programa.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>Chorewell no pudo iniciar CWL: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>Chorewell no pudo iniciar CWL (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>CWL terminó antes de estar listo (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>Chorewell no puede comunicarse con CWL: no hay ningún bus de sesión de D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>Chorewell no pudo comunicarse con CWL.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>Chorewell no pudo comunicarse con CWL.
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>Las tareas que vencen el día mostrado</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Guarda el título y la descripción</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Mostrar tareas</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Mostrar vencidas</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Recordarme las tareas pendientes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n tarea para hoy</numerusform>
            <numerusform>%n tareas para hoy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n vencida</numerusform>
            <numerusform>%n vencidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n tarea vencida</numerusform>
            <numerusform>%n tareas vencidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>todos los días laborables</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>último</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1, el último día</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1, el día %2</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1, el %2 %3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 después de completarse</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, hasta el %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>cada día</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>cada %n día</numerusform>
            <numerusform>cada %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>cada semana</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>cada %n semana</numerusform>
            <numerusform>cada %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>cada mes</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>cada %n mes</numerusform>
            <numerusform>cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>cada año</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>cada %n año</numerusform>
            <numerusform>cada %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, solo una vez más</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, %n vez más</numerusform>
            <numerusform>, %n veces más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>el servicio de secretos denegó el acceso</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>no hay ningún servicio de secretos (org.freedesktop.secrets) disponible en este escritorio</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>no se pudo contactar con el servicio de secretos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>No se guardó la contraseña: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>No se pudo leer la contraseña: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>No se pudo eliminar la contraseña: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>No se puede registrar la ruta del programa: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>No se pudo crear la carpeta de %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Escenario de instalación no válido.

Si intentas realizar esta instalación desde un CD u otra unidad protegida contra escritura, mueve el paquete de instalación a la carpeta raíz del equipo. Normalmente es C:\

Si el paquete ya está en la unidad local, asegúrate de que el administrador del equipo te haya dado permisos para crear, editar y eliminar archivos, así como para instalar programas y registrar archivos .dll y .ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Instalador de Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>completada</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>especial</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, se repite %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERROR:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>La base de datos de tareas no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Desbordamiento: el contador %1 ha alcanzado su valor máximo.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>ERROR:
La fecha de vencimiento no es una fecha válida.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>La tarea %1 no se repite.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>La fecha de vencimiento no es una fecha válida.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Otro programa está escribiendo en el archivo de tareas; inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>El controlador de bases de datos SQLite no está instalado.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>No se pudo abrir la base de datos de tareas %1: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>La base de datos de tareas %1 no se puede volver a abrir dentro de una transacción.</translation>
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
            <numerusform>%n enviada</numerusform>
            <numerusform>%n enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n recibida</numerusform>
            <numerusform>%n recibidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflicto</numerusform>
            <numerusform>%n conflictos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo abrir el archivo de estado de sincronización %1: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Marcar como especial</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Quitar la marca de especial</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marcar como incompleta</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERROR:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Saltar esta vez</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Añadir tarea</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Posponer %n día</numerusform>
            <numerusform>Posponer %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell no está instalado en %1: allí no hay ningún registro de instalación «%2». No se eliminó nada.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>El registro de instalación de %1 no describe esta carpeta, así que no es de fiar. No se eliminó nada.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>¿Eliminar también la base de datos de tareas?

%1

Contiene todas tus tareas. Responde «No» para conservarla.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>Se ha eliminado Chorewell. Tu base de datos de tareas se ha conservado en %1; ejecuta allí el desinstalador para eliminarla más adelante.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>Se ha eliminado Chorewell.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Estas entradas del registro de instalación están fuera de la instalación y no se han tocado:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Desinstalar Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>El desinstalador se detuvo: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>«%1» no es una dirección de servidor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>«%1» no es una dirección http ni https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>Chorewell no envía tu nombre de usuario ni tu contraseña sin cifrar a %1: usa una dirección https, o acepta http sin cifrar para este servidor en «Configuración de sincronización».</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>Chorewell no envió %1 %2: su cabecera %3 contenía un salto de línea.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 envió una respuesta de más de %2 MiB, el máximo que lee Chorewell.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 no terminó de responder en %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>El certificado de %1 no es de confianza (%2), así que Chorewell no se conectó.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>No se pudo contactar con %1: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>%1 rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 denegó el acceso a %2 (403 Forbidden): el nombre de usuario o la contraseña no se aceptaron para ese recurso.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 falló (%2) en %3 %4; inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 respondió %2 a %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>La búsqueda de listas de tareas se ha vuelto a iniciar.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 envió una respuesta que no se pudo leer (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 no tiene listas de tareas para este usuario.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 no envió propiedades de %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>No se encontró ningún servidor de calendario para tareas en %1.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>La sincronización con %1 tardó más de %2 y se detuvo; la próxima sincronización continuará desde donde terminó.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>La sincronización no está configurada: elige primero un servidor y una lista de tareas.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 envió una respuesta que no se pudo leer (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 envió una respuesta que no se pudo leer (sin sync token).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>No se pudo leer la tarea %1 de %2: su ETag no es una etiqueta de entidad.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>No se pudo leer la tarea %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (conflicto)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 siguió rechazando cambios en tareas que mientras tanto cambiaron allí; la próxima sincronización lo volverá a intentar.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>%1 ya no tiene %2 de %n tarea sincronizada. Chorewell no ha eliminado ninguna aquí, por si el servidor las ha perdido o la lista de tareas no es la correcta: para eliminarlas, permítelo en «Configuración de sincronización» (o ejecuta «Chorewell sync --allow-mass-delete»).</numerusform>
            <numerusform>%1 ya no tiene %2 de las %n tareas sincronizadas. Chorewell no ha eliminado ninguna aquí, por si el servidor las ha perdido o la lista de tareas no es la correcta: para eliminarlas, permítelo en «Configuración de sincronización» (o ejecuta «Chorewell sync --allow-mass-delete»).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>Chorewell no pudo comunicarse con CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>sin retraso</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Días de retraso</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Buscar tareas</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Palabras del título o de la descripción</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Tareas encontradas</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>No se encontraron tareas</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n tarea encontrada</numerusform>
            <numerusform>%n tareas encontradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>Este escritorio no tiene área de notificación: «Ocultar» lleva esta ventana a la barra de tareas, Chorewell sigue ejecutándose en segundo plano y, al volver a iniciar Chorewell, la ventana reaparece.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>La base de datos de tareas %1 es de solo lectura: no se pueden guardar tareas nuevas ni cambios en las tareas.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Añadir tarea...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Opciones de inicio automático</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Menú emergente de tarea nueva</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menús</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Introduce un título</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Se repite %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n vencida</numerusform>
            <numerusform>%n vencidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>¿Quieres que Chorewell se inicie automáticamente al iniciar sesión?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Inicio automático activado</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Inicio automático desactivado</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Nueva fecha de vencimiento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Fecha no válida</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Vence:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Marcar como especial</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Introduce un título</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>INCOMPLETA</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>ESPECIAL</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>COMPLETADA</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Tareas vencidas</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Días de retraso</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Se repite %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, se repite %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menú del área de notificación</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Ocultar tareas</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Mostrar tareas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Nombre del programa:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Versión virtual:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Versión de compilación:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Sitio web de Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Preguntas, comentarios, soporte técnico:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Tema de ayuda:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Solo la prueba de acceso a datos que inició Setup puede cambiar el título de la ventana de comprobación.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>Prueba de ADO: CORRECTA</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Carpeta de instalación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Aceptar carpeta</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Menú de carpetas</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Instalación con tecnología de Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Este asistente te guiará durante la instalación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuar &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Vas a instalar %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>No se pudo registrar un archivo necesario.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Setup no pudo comprobar este equipo: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Licencia de usuario final</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Lee el acuerdo de licencia antes de continuar...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>He leído y acepto todas las partes del acuerdo de licencia.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuar &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>ACEPTACIÓN DE LA LICENCIA.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>AL CONTINUAR ESTA INSTALACIÓN, O AL INSTALAR, COPIAR O USAR DE CUALQUIER OTRO MODO EL SOFTWARE, ACEPTAS QUEDAR OBLIGADO POR TODOS LOS TÉRMINOS DE ESTA LICENCIA. SI NO LOS ACEPTAS, CANCELA LA INSTALACIÓN AHORA Y NO USES EL SOFTWARE.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>Puedes instalar y usar una copia del software en un equipo. Las siguientes restricciones se aplican a cada copia:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>NO PUEDES APLICAR INGENIERÍA INVERSA, DESCOMPILAR NI DESENSAMBLAR EL SOFTWARE, SALVO CUANDO LA LEY APLICABLE LO PERMITA EXPRESAMENTE.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>NO PUEDES MODIFICAR, ALQUILAR, ARRENDAR NI PRESTAR EL SOFTWARE, NI CREAR OBRAS DERIVADAS DE ÉL.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>TÉRMINOS DE LA LICENCIA</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Estos términos de licencia rigen tu uso de %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Concesión de la licencia.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 te concede una licencia no exclusiva e intransferible para usar una copia del software en un equipo. «Usar» significa almacenar, cargar, instalar y ejecutar el software.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Propiedad.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>El software es propiedad de %1, que es titular de sus derechos de autor. Tu licencia no te otorga ningún título ni propiedad sobre el software y no constituye la venta de ningún derecho sobre él.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Copias y adaptaciones.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>Puedes hacer una copia del software únicamente con fines de archivo. Cada copia debe llevar los avisos de derechos de autor de %1. No puedes copiar ni adaptar el software de ningún otro modo.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Prohibición de desensamblar.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>No puedes desensamblar ni descompilar el software sin el consentimiento previo por escrito de %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Transferencia.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Tu licencia termina cuando transfieres el software. Solo puedes transferirlo junto con estos términos, tras lo cual no conservas ninguna copia, y solo con el consentimiento por escrito de %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Rescisión.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 puede rescindir esta licencia si incumples cualquiera de sus términos. Cuando termine, debes destruir el software junto con todas sus copias.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Requisitos de exportación.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>No puedes exportar ni reexportar el software ni ninguna copia de él infringiendo las leyes y normas de exportación que le sean aplicables.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Completado...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalación completada</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Falta un componente necesario</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Para que este programa funcione correctamente, tu equipo debe tener instalado Microsoft MDAC 2.5 o superior. Es un componente gratuito que ofrece Microsoft. Con banda ancha, el archivo necesario suele descargarse en menos de 2 minutos; con una conexión por módem puede tardar hasta 20 minutos.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Elige una opción</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>Instalar MDAC 2.5   (recomendado)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Continuar la instalación sin MDAC e instalar MDAC manualmente más tarde</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Interrumpir la instalación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>¿Seguro que quieres interrumpir toda la instalación?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>No se recomienda omitir la instalación de MDAC. Es posible que este programa no funcione correctamente.

¿Seguro que quieres omitir la instalación de MDAC?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>NOTA:
Tendrás que volver a iniciar la instalación de %1 después de instalar MDAC.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Carpeta de instalación</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Añadir al menú Inicio</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Todos los usuarios</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Solo este usuario</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>No añadir al menú Inicio</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Crear un icono en el escritorio</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>No añadir ningún icono en el escritorio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuar &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>Selecciona una carpeta de instalación</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se pudo crear la carpeta %1.
Selecciona otra carpeta</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se puede escribir en la carpeta %1.
Selecciona otra carpeta</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>Prueba de ADO</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>Comprobando los componentes de ADO...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Instalador de Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Creando carpetas...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Registrando DLL...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Copiando archivos...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Verificando archivos...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Creando iconos...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Escribiendo el registro de instalación...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>Setup se detuvo en «%1»: no se pudo colocar lo siguiente:

%2

Chorewell no está instalado por completo y no se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>La sincronización no está configurada: elige un servidor y una lista de tareas en Extras &gt; Configuración de sincronización..., o ejecuta «Chorewell sync --setup URL USER».</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Se está ejecutando otra sincronización de este archivo de tareas; esta se ha omitido.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>No hay ninguna contraseña de %1 guardada en el servicio de secretos: introdúcela en Extras &gt; Configuración de sincronización..., o vuelve a ejecutar «Chorewell sync --setup».</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Configuración de sincronización</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Buscar listas de tareas</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>solo manualmente</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Sincronizar cada</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Dirección del &amp;servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nombre de &amp;usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Lista de tareas:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Si&amp;ncronizar cada:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Última sincronización:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: falló: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Introduce la dirección del servidor, por ejemplo https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Introduce el nombre de usuario y la contraseña en sus propios cuadros, no en la dirección.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 es una dirección http sin cifrar: tu nombre de usuario, tu contraseña y tus tareas viajarían por la red sin cifrar, donde otros pueden leerlos. ¿Quieres usarla de todos modos?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Usa una dirección https para sincronizar de forma segura.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Introduce primero el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Buscando listas de tareas...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>El servidor no tiene listas de tareas para este usuario.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Se encontró una lista de tareas.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Busca primero las listas de tareas y elige una.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 No se guardó nada.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Configuración de sincronización...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> minutos</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>Se encontró %n lista de tareas: elige con cuál sincronizar.</numerusform>
            <numerusform>Se encontraron %n listas de tareas: elige con cuál sincronizar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

¿Eliminar también aquí esa %n tarea?</numerusform>
            <numerusform>

¿Eliminar también aquí esas %n tareas?</numerusform>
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
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>año(s)</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>Todos los días laborables</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>cada</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>Cada</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>los</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>el mismo día que el vencimiento</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>el día</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>el</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Qué semana</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;Termina:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>después de</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>el</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> veces</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Último día</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Contar desde:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>la fecha de vencimiento</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>cuando se completa</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Como se definió en otro lugar</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menú emergente</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Marcar como especial</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Quitar la marca de especial</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marcar como incompleta</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Para hoy</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Para mañana</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Elegir fecha de vencimiento...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Elegir fecha de vencimiento</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Repetir...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Saltar esta vez</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Nueva fecha de vencimiento</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>¿Eliminar esta %n tarea?</numerusform>
            <numerusform>¿Eliminar estas %n tareas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>No se puede rehacer «%1»: la tarea ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>No se puede deshacer «%1»: la tarea ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>Todavía se está ejecutando la última petición</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>La URL no es válida</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Se canceló la petición</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>Estado HTTP %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Los tipos no coinciden</translation>
    </message>
</context>
</TS>
