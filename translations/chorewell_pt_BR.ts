<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>LISTA DE TAREFAS</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>Arquivos iCalendar (*.ics);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Exportar tarefas</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importar tarefas</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>Importar tarefas</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Não é possível importar %1: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Exportar tarefas...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importar tarefas...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>o arquivo é maior que %1 GiB, o máximo que um arquivo de agenda pode ter</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>a linha é maior que %1 MiB, o máximo que uma linha de agenda pode ter</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>o arquivo termina antes de END:%1 (BEGIN:%1 está na linha %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>o arquivo não contém nenhuma agenda (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>a linha contém um byte NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>o texto não está em UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>esta não é uma linha iCalendar: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>uma agenda começa com BEGIN:VCALENDAR, não com %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>há componentes aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 sem BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 não fecha o BEGIN:%2 da linha %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>não é possível ler BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>texto fora de BEGIN:VCALENDAR e END:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>não é possível ler esta linha: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 não é um dia do calendário</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>não é possível ler o %1 que começa aqui: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>no VTODO que começa aqui, %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não foi possível gravar a agenda: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(sem título)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>%n tarefa exportada</numerusform>
            <numerusform>%n tarefas exportadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n adicionada</numerusform>
            <numerusform>%n adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>%n atualizada</numerusform>
            <numerusform>%n atualizadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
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
            <numerusform>%n inalterada</numerusform>
            <numerusform>%n inalteradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>“%1” não é uma regra de repetição (uma RRULE como FREQ=WEEKLY;BYDAY=WE, ou palavras como daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>“%1” não é um id de tarefa (um número inteiro maior que 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>“%1” não é um dia (YYYY-MM-DD, today, tomorrow, yesterday, +N ou -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version não aceita argumentos</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>%1 foi informado duas vezes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>“%1” não é uma opção de %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>%1 precisa de dois argumentos</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>%1 precisa de um argumento</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>argumentos demais para %1: “%2”</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Informe um título</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>--repeat-from aceita due ou done, não “%1”</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>--repeat-from deve ser usado com --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>list aceita apenas um de DAY, --past-due ou --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>“%1” não é um número de dias (um número inteiro maior que 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>export precisa de um nome de arquivo, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>import precisa de um nome de arquivo, ou - para a entrada padrão</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>--allow-mass-delete é para uma sincronização, não para sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>sync não aceita argumentos (para configurar: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>sync --setup precisa de URL e USER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>URL não deve conter senha: ela é lida da entrada padrão</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>“%1” não é um endereço de servidor (uma URL http:// ou https://)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>sync --setup precisa de um nome de usuário</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>Uso: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>Sem comando, mostra a tela principal. Com um comando, trabalha diretamente no arquivo de tarefas e
imprime o resultado; nunca abre uma janela.</translation>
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
                         adiciona uma tarefa (para hoje, a menos que --due diga outra coisa); imprime
                         o id dela
  list [DAY | --past-due | --all] [--json]
                         lista as tarefas que vencem em DAY (padrão: hoje), todas as tarefas atrasadas
                         com os dias de atraso, ou todas as tarefas
  show ID [--json]       mostra uma tarefa completa
  done ID                marca a tarefa como concluída; uma tarefa que se repete fica concluída no seu
                         dia e passa para a próxima data
  undone ID              marca a tarefa como não concluída (também tira a marca de especial)
  special ID             marca a tarefa como especial
  delete ID              exclui a tarefa
  move ID DAY            faz a tarefa vencer em DAY
  procrastinate ID N     faz a tarefa vencer N dias depois da sua própria data de vencimento
  repeat ID RULE|never   faz a tarefa se repetir conforme RULE, ou deixar de se repetir
  skip ID                passa uma tarefa que se repete para a próxima data sem concluí-la
  export FILE | -        grava todas as tarefas em um arquivo iCalendar (- para a saída padrão)
  import FILE | -        adiciona ou atualiza tarefas a partir dos VTODOs de um arquivo iCalendar
                         (- para a entrada padrão); imprime
                         &quot;N adicionadas, M atualizadas, K ignoradas&quot;
  sync                   envia as alterações deste arquivo para a lista de tarefas no servidor e busca
                         as alterações de lá; imprime &quot;N enviadas, M recebidas, K conflitos&quot;
  sync --allow-mass-delete  o mesmo, também quando o servidor perdeu a maioria das tarefas
                         sincronizadas (sem esta opção, essa sincronização não exclui nenhuma delas
                         aqui e avisa)
  sync --setup URL USER  localiza a lista de tarefas no endereço URL do servidor para USER e guarda
                         ambos para a sincronização; a senha é lida da entrada padrão e guardada no
                         serviço de segredos do ambiente de trabalho
  --help                 mostra este texto
  --version              mostra a versão</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY é YYYY-MM-DD, today, tomorrow, yesterday, +N ou -N (N dias a partir de hoje).
ID é o número que add imprime e list mostra. Coloque -- antes de um TITLE que comece com &quot;-&quot;.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>--json imprime um array de objetos com id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; ou &quot;special&quot;), daysLate (0, a menos que a tarefa esteja atrasada), repeat
(a RRULE da tarefa, ou null) e repeatFrom (&quot;due&quot; ou &quot;done&quot;, ou null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE é um valor RRULE do iCalendar (FREQ=WEEKLY;BYDAY=WE) ou palavras: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. Uma tarefa se repete a partir da data de vencimento (uma programação
fixa: a primeira vez depois do seu dia ou de hoje, o que for mais tarde), a menos que --repeat-from done
conte a partir do dia em que ela é concluída.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>A importação lê cada VTODO: SUMMARY é o título, DESCRIPTION a descrição, o dia é o de DUE
(senão o de DTSTART; senão, hoje), STATUS:COMPLETED a marca como concluída e, senão, PRIORITY de 1 a 4
a marca como especial. Os demais componentes (eventos, entradas de diário) são contados como ignorados.
Um VTODO cujo UID já pertence a uma tarefa (exportada daqui ou importada antes) atualiza essa tarefa.
Um arquivo que não pode ser lido não altera nada e o erro indica a linha. Os UIDs ficam guardados em
Chorewell.sync, ao lado do arquivo de tarefas.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>A sincronização funciona com um servidor CalDAV (Nextcloud, Radicale, Fastmail, iCloud e outros). URL pode
ser o endereço do servidor ou o endereço da própria lista de tarefas. Quando o servidor tem várias listas
de tarefas, sync --setup as lista e termina com status 1: execute-o de novo com o endereço da lista a usar.
HTTP sem criptografia só é aceito para esta máquina (localhost, 127.0.0.1, ::1); para qualquer outro
endereço, use https ou aceite http sem criptografia em Extras &gt; Configurações de sincronização... da
tela principal. As mesmas configurações são usadas pela tela principal, que também sincroniza sozinha
a cada 15 minutos (conforme definido lá).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>Status de saída: 0 sucesso, 1 o trabalho falhou (o motivo está na saída de erro padrão), 2 erro de uso.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>concluída</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>especial</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>não concluída</translation>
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
        <translation>Vencimento:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>Dias de atraso:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>Repete:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>Não há nenhuma tarefa com o id %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>Este programa não pode sincronizar.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>A tarefa %1 não se repete mais.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>não é possível importar a entrada padrão: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>Não é possível importar %1: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
Experimente “Chorewell --help” para mais informações.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: não foi possível gravar na saída padrão: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>Senha de %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>Com http sem criptografia, a senha e as tarefas seriam enviadas a %1 sem criptografia: use um endereço https ou aceite http sem criptografia para este servidor em Extras &gt; Configurações de sincronização... da tela principal.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>Nenhuma senha foi informada na entrada padrão.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>Nenhuma lista de tarefas foi encontrada em %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>A sincronização está configurada com a lista de tarefas em %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>A sincronização está configurada com a lista de tarefas “%1” em %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (%n dia de atraso)</numerusform>
            <numerusform>  (%n dias de atraso)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>A tarefa %1 não pode ser adiada %n dia.</numerusform>
            <numerusform>A tarefa %1 não pode ser adiada %n dias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>%n tarefa exportada
</numerusform>
            <numerusform>%n tarefas exportadas
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>Não foi possível iniciar o chorewell-sync (%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>O chorewell-sync só executa “Chorewell sync”; consulte “Chorewell --help”.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>%1 tem %n lista de tarefas. Execute &quot;Chorewell sync --setup URL USER&quot; de novo com o endereço da lista com a qual deseja sincronizar:
</numerusform>
            <numerusform>%1 tem %n listas de tarefas. Execute &quot;Chorewell sync --setup URL USER&quot; de novo com o endereço da lista com a qual deseja sincronizar:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>a resposta não é um multistatus do WebDAV</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>Localizar tarefas...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>A tela principal</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>A tela principal tem vários componentes. Abaixo está uma lista dos itens que você encontra na tela principal, com uma breve explicação de para que serve cada um e de como usá-lo.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>A lista de tarefas -- A grande área branca do lado esquerdo da tela principal lista todas as tarefas de um dia. Cada tarefa tem uma cor de acordo com o seu status: um ícone vermelho indica uma tarefa que ainda não foi concluída, um ícone verde indica uma tarefa concluída e um ícone amarelo indica uma tarefa marcada como especial e ainda não concluída. Clique em uma tarefa para ver as anotações dela no quadro “Detalhes”. Clique com o botão direito em uma tarefa para ver mais opções, como marcá-la como concluída ou dar a ela uma nova data.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>O seletor de data -- Esta caixa determina de qual dia são as tarefas mostradas na lista de tarefas. Para mudar o dia, clique na pequena seta para baixo na extremidade direita da caixa e escolha uma data no calendário que se abre.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>Os botões de navegação -- Estes botões percorrem os dias, um dia de cada vez. O botão “Dia anterior” (a seta para a esquerda) volta um dia, o botão “Próximo dia” (a seta para a direita) avança um dia e o botão “Hoje” (o botão com a letra “H”) leva você de volta às tarefas de hoje.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>O botão “Adicionar tarefa” -- Use este botão para criar uma nova tarefa.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>O quadro “Detalhes” -- Esta seção mostra o título e as anotações da tarefa selecionada. Para alterá-los, edite o título ou as anotações ali mesmo no quadro e depois clique no botão “Atualizar”.</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>O botão “Atrasadas” -- Este botão só é mostrado quando uma ou mais tarefas estão atrasadas e não foram marcadas como concluídas. Clique nele para ver uma lista de todas as tarefas que já passaram da data e não estão concluídas.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>Criar uma tarefa</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>Para criar uma nova tarefa, clique no botão “Adicionar tarefa” na tela principal. Uma nova janela se abre e pede a data até a qual a tarefa deve ser concluída, um título e uma descrição. Marque a opção “Marcar como especial” para dar à tarefa um ícone amarelo em vez de vermelho, para que ela se destaque das suas outras tarefas. Quando tudo estiver preenchido, clique no botão “Salvar”.</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>Alterar o status</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>Para marcar uma tarefa como concluída, ou alterar o status de outra forma, localize a tarefa na lista de tarefas e clique nela com o botão direito. O menu que aparece permite marcar a tarefa como concluída, não concluída ou especial.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>Alterar a data</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>Localize a tarefa na lista de tarefas e clique nela com o botão direito. Aparece um menu que oferece várias formas de dar uma nova data à tarefa.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>Para hoje -- Faz a tarefa vencer hoje, qualquer que fosse a data anterior.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>Para amanhã -- Faz a tarefa vencer amanhã, qualquer que fosse a data anterior.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>Adiar -- Adia a tarefa de 1 a 7 dias, contados a partir da data da própria tarefa e não de hoje. Por exemplo, se uma tarefa venceu há 3 dias e você a adia 1 dia, ela continua 2 dias atrasada; adiá-la 3 dias faz com que ela vença hoje.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>Escolher data de vencimento -- Abre uma nova janela na qual você escolhe a nova data em um calendário suspenso.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>A tela de tarefas atrasadas</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>Quando uma ou mais tarefas passam da data de vencimento sem serem concluídas, o botão vermelho “Atrasadas” aparece na tela principal. Clique nele para abrir a tela de tarefas atrasadas, que lista todas as tarefas atrasadas e não concluídas. Clique com o botão direito em uma tarefa dessa lista para ver mais opções.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>Inicialização automática</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>Para ativar ou desativar a inicialização automática, clique no menu “Extras” da tela principal e selecione “Opções de inicialização automática”. O Chorewell pergunta se deve iniciar automaticamente quando você entrar na sessão do seu ambiente de trabalho. Responda “Sim” para ativar a inicialização automática: o Chorewell coloca uma entrada de inicialização na pasta de inicialização automática do seu ambiente de trabalho e, a partir daí, inicia sempre que você entra na sessão. Responda “Não” para desativá-la: a entrada é removida e o Chorewell deixa de iniciar sozinho.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>Ocultar e fechar</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>Quando o Chorewell é iniciado, um ícone é colocado na bandeja do sistema. Neste sistema, ela é a área de notificação do painel do seu ambiente de trabalho, e o ícone fica lá até o Chorewell ser encerrado. Clicar no botão de fechar (X) na barra de título da tela principal, ou escolher “Ocultar” no menu “Arquivo”, fecha a tela principal, mas o Chorewell continua em execução na área de notificação. Clique duas vezes no ícone da bandeja para mostrar a tela principal de novo (em ambientes cuja área de notificação só repassa cliques simples, basta um clique); em um ambiente sem área de notificação, inicie o Chorewell de novo para trazer a tela principal de volta. Para encerrar o programa por completo, escolha “Sair” no menu “Arquivo” da tela principal, ou clique com o botão direito no ícone da bandeja e escolha “Sair”.</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>Salvar suas alterações</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>Tudo o que você digita no quadro “Detalhes” é mantido. Pressione Enter na caixa “Título” ou clique em “Atualizar” para salvar na hora. Quando você sai da tarefa sem fazer isso (para outra tarefa ou outro dia, com “Ocultar” ou “Sair”, ou com um comando em outra tarefa), o Chorewell salva para você.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>Toda tarefa precisa de um título: um título vazio não é salvo, o Chorewell avisa e o texto que você digitou continua na caixa. Quando nenhuma tarefa está selecionada, o quadro “Detalhes” fica acinzentado.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>Uma alteração salva dessa forma pode ser desfeita como qualquer outra com “Desfazer” (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>Trabalhar com várias tarefas</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>Na lista de tarefas e na tela de tarefas atrasadas, você pode selecionar várias tarefas de uma vez: mantenha Shift pressionado e clique (ou use as teclas de seta) para selecionar um intervalo, mantenha Ctrl pressionado e clique para adicionar ou remover uma tarefa, ou pressione Ctrl+A para selecionar todas.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>Os comandos do menu do botão direito agem então sobre todas as tarefas selecionadas: marcá-las, excluí-las (o Chorewell pergunta uma única vez por todas) ou dar a elas uma nova data. Cada um desses comandos é um único passo para “Desfazer”.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>Depois de um comando, a próxima tarefa da lista é selecionada; assim, pressionar Espaço várias vezes seguidas marca uma tarefa após a outra.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>Tarefas que se repetem</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>Uma tarefa que volta sempre, como pôr o lixo para fora toda quarta-feira, só precisa ser cadastrada uma vez. Clique com o botão direito na tarefa e escolha “Repetir...” (ou escolha em “Repetir” ao criá-la): a cada tantos dias, semanas, meses ou anos, em dias da semana escolhidos, em um dia do mês ou, por exemplo, na última sexta-feira do mês, ou todo dia útil; terminando nunca, após um número de vezes ou em uma data. Uma tarefa que se repete mostra uma seta circular depois do título, e o quadro “Detalhes” informa como ela se repete.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>Contada a partir da data de vencimento, a tarefa segue uma programação fixa. Contada a partir de quando é concluída, a próxima vez cai tantos dias (ou semanas, meses, anos) depois do dia em que você a conclui: “regar as plantas 3 dias depois da última vez”.</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>Quando você marca como concluída uma tarefa que se repete, ela fica concluída no seu próprio dia e volta, não concluída, na sua próxima data. As vezes que passaram sem que ela fosse feita não se acumulam: ela volta no primeiro dia da sua programação depois de hoje. “Pular desta vez” a leva para esse dia sem concluí-la. Cada uma dessas ações é um único passo para “Desfazer”.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>Tarefas que se repetem mantêm a sua programação nos arquivos exportados e no seu servidor de sincronização, e programações criadas em outros programas vêm junto com as tarefas. Quando uma programação tem mais detalhes do que a janela “Repetir” consegue mostrar, a janela a descreve em palavras e a mantém como está até você escolher outra.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Desfazer e refazer</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>Qualquer alteração nas suas tarefas pode ser desfeita: escolha “Desfazer” no menu “Editar” ou pressione Ctrl+Z. “Refazer” (Ctrl+Shift+Z ou Ctrl+Y) faz a alteração de novo. O item de menu indica a alteração que vai desfazer, por exemplo “Desfazer Marcar como concluída”.</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>A tela principal, a tela de tarefas atrasadas e a janela “Localizar tarefas” compartilham um único histórico. Quando uma tarefa foi alterada em outro lugar depois disso (por outro programa ou por uma sincronização), esse passo não é desfeito por cima da alteração mais recente; em vez disso, o Chorewell avisa você.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>Localizar tarefas</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>Escolha “Localizar tarefas...” no menu “Extras” ou pressione Ctrl+F para pesquisar as tarefas de todos os dias. A lista mostra, conforme você digita, todas as tarefas cujo título ou descrição contém as palavras digitadas; maiúsculas, minúsculas e acentos não importam, então “cafe” também encontra “Café”.</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>Clique duas vezes em uma tarefa da lista, ou selecione-a e pressione Enter, para mostrá-la na tela principal, no seu próprio dia.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>Usar o teclado</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>Tudo no Chorewell pode ser feito sem mouse. Na tela principal: Ctrl+N adiciona uma tarefa, Espaço marca a tarefa selecionada como concluída (ou como não concluída de novo), Delete a exclui, a tecla Menu ou Shift+F10 abre o menu dela, Alt+Esquerda e Alt+Direita vão para o dia anterior e para o próximo, e Alt+Home vai para hoje.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>Ctrl+Z desfaz, Ctrl+Shift+Z ou Ctrl+Y refaz, Ctrl+F localiza tarefas, F1 mostra esta ajuda, F10 abre os menus, Esc oculta a tela principal e Ctrl+Q sai do programa. Esc também fecha esta janela de ajuda e as caixas de diálogo.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>Exportar e importar</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>“Exportar tarefas...”, no menu “Extras”, grava todas as suas tarefas em um arquivo iCalendar (.ics), que programas de agenda e de tarefas conseguem ler. “Importar tarefas...” lê um arquivo desses: as tarefas que vieram do Chorewell são atualizadas e as outras são adicionadas. Uma importação é um único passo para “Desfazer”.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>O Chorewell pode manter suas tarefas sincronizadas com um servidor CalDAV (Nextcloud, Radicale, Fastmail, iCloud e outros). Escolha “Configurações de sincronização...” no menu “Extras” e informe o endereço do servidor, seu nome de usuário e sua senha; o Chorewell encontra lá as suas listas de tarefas. A senha fica guardada no chaveiro de senhas do seu ambiente de trabalho, nunca em um arquivo.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>A partir daí, o Chorewell sincroniza logo depois de iniciar, a cada 15 minutos (ou como você definir), alguns segundos depois de cada alteração e sempre que você escolhe “Sincronizar agora”.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>Com “Lembrar-me das tarefas pendentes” marcado no menu “Extras”, o Chorewell informa você uma vez por dia, pelas notificações do seu ambiente de trabalho, quais tarefas vencem e quais estão atrasadas. O botão “Mostrar tarefas” da notificação abre a tela principal.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>A linha de comando</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>Em um terminal, o comando Chorewell trabalha com as mesmas tarefas: por exemplo, “Chorewell add &quot;Regar as plantas&quot; --due tomorrow”, “Chorewell list”, “Chorewell done 12”, “Chorewell export tasks.ics” e “Chorewell sync”. “Chorewell --help” lista todos os comandos e “man Chorewell” os explica.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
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
        <translation>O Chorewell não conseguiu iniciar o CWL: %1/CWL não existe ou não é um programa.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>O Chorewell não conseguiu iniciar o CWL: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>O Chorewell não conseguiu iniciar o CWL (%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>O CWL terminou antes de ficar pronto (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>O Chorewell não consegue se comunicar com o CWL: não há nenhum barramento de sessão D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>O Chorewell não conseguiu se comunicar com o CWL.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>O Chorewell não conseguiu se comunicar com o CWL.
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
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>As tarefas que vencem no dia mostrado</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>Salva o título e a descrição</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>Mostrar tarefas</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>Mostrar atrasadas</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>Lembrar-me das tarefas pendentes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n tarefa para hoje</numerusform>
            <numerusform>%n tarefas para hoje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>%n atrasada</numerusform>
            <numerusform>%n atrasadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n tarefa atrasada</numerusform>
            <numerusform>%n tarefas atrasadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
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
        <translation>primeira</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terceira</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarta</translation>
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
        <translation>todo dia útil</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>última</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1, no último dia</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1, no dia %2</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1, na %2 ocorrência de %3</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 após a conclusão</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1, até %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>todos os dias</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>a cada %n dia</numerusform>
            <numerusform>a cada %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>toda semana</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>a cada %n semana</numerusform>
            <numerusform>a cada %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>todo mês</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>a cada %n mês</numerusform>
            <numerusform>a cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>todo ano</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>a cada %n ano</numerusform>
            <numerusform>a cada %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>, só mais uma vez</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>, mais %n vez</numerusform>
            <numerusform>, mais %n vezes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>o serviço de segredos recusou o acesso</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>nenhum serviço de segredos (org.freedesktop.secrets) está disponível neste ambiente de trabalho</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>não foi possível conectar ao serviço de segredos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>A senha não foi guardada: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Não foi possível ler a senha: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>Não foi possível remover a senha: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>Não é possível registrar o caminho do programa: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Não foi possível criar a pasta de %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>Cenário de instalação inválido.

Se você está tentando fazer esta instalação a partir de um CD ou de outra unidade protegida contra gravação, mova o pacote de instalação para a pasta raiz do computador. Normalmente é C:\

Se o pacote já está na unidade local, verifique se o administrador do computador lhe deu permissão para criar, editar e excluir arquivos, além de instalar programas e registrar arquivos .dll e .ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Instalador da Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>concluída</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>especial</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>não concluída</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1, repete %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERRO:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>O banco de dados de tarefas não é um banco de dados SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>Estouro: o contador %1 atingiu o seu valor máximo.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>ERRO:
A data de vencimento não é uma data válida.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>A tarefa %1 não se repete.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>A data de vencimento não é uma data válida.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 já existe.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>Outro programa está gravando no arquivo de tarefas; tente novamente.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>O driver de banco de dados SQLite não está instalado.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>Não foi possível abrir o banco de dados de tarefas %1: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>O banco de dados de tarefas %1 não pode ser aberto novamente dentro de uma transação.</translation>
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
            <numerusform>%n recebida</numerusform>
            <numerusform>%n recebidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflito</numerusform>
            <numerusform>%n conflitos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Não foi possível abrir o arquivo de estado da sincronização %1: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Marcar como especial</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Desmarcar como especial</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>ERRO:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Pular desta vez</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>Adiar %n dia</numerusform>
            <numerusform>Adiar %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>O Chorewell não está instalado em %1: não há nenhum registro de instalação “%2” lá. Nada foi removido.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>O registro de instalação em %1 não descreve esta pasta, por isso não é confiável. Nada foi removido.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>Excluir também o banco de dados de tarefas?

%1

Ele contém todas as suas tarefas. Responda “Não” para mantê-lo.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>O Chorewell foi removido. Seu banco de dados de tarefas foi mantido em %1; execute o desinstalador lá para removê-lo depois.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>O Chorewell foi removido.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

Estas entradas do registro de instalação ficam fora da instalação e não foram mexidas:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>Desinstalar o Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>O desinstalador parou: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>“%1” não é um endereço de servidor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>“%1” não é um endereço http nem https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>O Chorewell não envia seu nome de usuário e sua senha sem criptografia para %1: use um endereço https ou aceite http sem criptografia para este servidor em “Configurações de sincronização”.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>O Chorewell não enviou %1 %2: o cabeçalho %3 continha uma quebra de linha.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>%1 enviou uma resposta maior que %2 MiB, o máximo que o Chorewell lê.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>%1 não terminou de responder em %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>O certificado de %1 não é confiável (%2), por isso o Chorewell não se conectou.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>Não foi possível conectar a %1: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>%1 recusou o nome de usuário ou a senha.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>%1 recusou o acesso a %2 (403 Forbidden): o nome de usuário ou a senha não foram aceitos para esse recurso.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 falhou (%2) em %3 %4; tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>%1 respondeu %2 a %3 %4.</translation>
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
        <translation>A busca por listas de tarefas foi iniciada novamente.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 enviou uma resposta que não pôde ser lida (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>%1 não tem listas de tarefas para este usuário.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>%1 não enviou propriedades de %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>Nenhum servidor de agenda para tarefas foi encontrado em %1.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>A sincronização com %1 levou mais de %2 e foi interrompida; a próxima sincronização continuará de onde esta parou.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>A sincronização não está configurada: escolha primeiro um servidor e uma lista de tarefas.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>%1 enviou uma resposta que não pôde ser lida (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>%1 enviou uma resposta que não pôde ser lida (sem sync token).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>Não foi possível ler a tarefa %1 em %2: a ETag dela não é uma etiqueta de entidade.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>Não foi possível ler a tarefa %1 em %2: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 (conflito)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>%1 continuou recusando alterações em tarefas que mudaram lá nesse meio-tempo; a próxima sincronização tentará novamente.</translation>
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
            <numerusform>%1 não tem mais %2 de %n tarefa sincronizada. O Chorewell não excluiu nenhuma delas aqui, caso o servidor as tenha perdido ou a lista de tarefas seja a errada: para excluí-las, permita isso em “Configurações de sincronização” (ou execute “Chorewell sync --allow-mass-delete”).</numerusform>
            <numerusform>%1 não tem mais %2 das %n tarefas sincronizadas. O Chorewell não excluiu nenhuma delas aqui, caso o servidor as tenha perdido ou a lista de tarefas seja a errada: para excluí-las, permita isso em “Configurações de sincronização” (ou execute “Chorewell sync --allow-mass-delete”).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>O Chorewell não conseguiu se comunicar com o CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>sem atraso</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>Dias de atraso</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>Localizar tarefas</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>Palavras do título ou da descrição</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>Tarefas encontradas</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>Nenhuma tarefa encontrada</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>%n tarefa encontrada</numerusform>
            <numerusform>%n tarefas encontradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>Este ambiente de trabalho não tem área de notificação: “Ocultar” coloca esta janela na barra de tarefas, o Chorewell continua em execução em segundo plano e, ao iniciar o Chorewell de novo, a janela volta.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>O banco de dados de tarefas %1 é somente leitura: não é possível salvar novas tarefas nem alterações nas tarefas.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>Atrasadas</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>Repete</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>Adicionar tarefa...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Mostrar ajuda</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>Opções de inicialização automática</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>Menu de contexto de nova tarefa</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Informe um título</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Repete %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>%n atrasada</numerusform>
            <numerusform>%n atrasadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>Deseja que o Chorewell inicie automaticamente quando você entrar na sessão?</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>Inicialização automática ativada</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>Inicialização automática desativada</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>Nova data de vencimento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Data inválida</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>Vencimento:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>Marcar como especial</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Data inválida</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>Informe um título</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>NÃO CONCLUÍDA</translation>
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
        <translation>CONCLUÍDA</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>Tarefas atrasadas</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>Dias de atraso</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>Repete %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1, repete %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu da área de notificação</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>Ocultar tarefas</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>Mostrar tarefas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>Nome do programa:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>Versão virtual:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>Versão da compilação:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Site da Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>Dúvidas, comentários, suporte técnico:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>Tópico da ajuda:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>Somente o teste de acesso a dados iniciado pelo Setup pode alterar o título da janela de verificação.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>Teste do ADO: SUCESSO</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>Localizar pasta</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>Pasta de instalação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>Aceitar pasta</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>Menu de pastas</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>Instalação com tecnologia Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>Este assistente vai guiar você pela instalação.</translation>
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
        <translation>Você está prestes a instalar o %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>Não foi possível registrar um arquivo necessário.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>O Setup não conseguiu verificar este computador: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>Licença do usuário final</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>Leia o contrato de licença antes de continuar...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>Li e aceito todas as partes do contrato de licença.</translation>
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
        <translation>ACEITAÇÃO DA LICENÇA.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>AO CONTINUAR ESTA INSTALAÇÃO, OU AO INSTALAR, COPIAR OU USAR DE QUALQUER OUTRA FORMA O SOFTWARE, VOCÊ CONCORDA EM FICAR VINCULADO A TODOS OS TERMOS DESTA LICENÇA. SE NÃO CONCORDAR COM ELES, CANCELE A INSTALAÇÃO AGORA E NÃO USE O SOFTWARE.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>Você pode instalar e usar uma cópia do software em um computador. As seguintes restrições se aplicam a cada cópia:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>VOCÊ NÃO PODE FAZER ENGENHARIA REVERSA, DESCOMPILAR OU DESMONTAR O SOFTWARE, EXCETO QUANDO A LEI APLICÁVEL O PERMITIR EXPRESSAMENTE.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>VOCÊ NÃO PODE MODIFICAR, ALUGAR, ARRENDAR OU EMPRESTAR O SOFTWARE, NEM CRIAR OBRAS DERIVADAS DELE.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>TERMOS DA LICENÇA</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Estes termos de licença regem o seu uso do %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. Concessão de licença.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>%1 concede a você uma licença não exclusiva e intransferível para usar uma cópia do software em um computador. “Usar” significa armazenar, carregar, instalar e executar o software.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. Propriedade.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>O software é de propriedade de %1, que detém os seus direitos autorais. Sua licença não confere nenhum título ou propriedade sobre o software e não constitui a venda de nenhum direito sobre ele.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. Cópias e adaptações.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>Você pode fazer uma cópia do software apenas para fins de arquivamento. Toda cópia deve conter os avisos de direitos autorais de %1. Você não pode copiar nem adaptar o software de nenhuma outra forma.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. Proibição de desmontagem.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>Você não pode desmontar nem descompilar o software sem o consentimento prévio por escrito de %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. Transferência.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>Sua licença termina quando você transfere o software. Você só pode transferi-lo junto com estes termos, depois do que não fica com nenhuma cópia, e somente com o consentimento por escrito de %1.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. Rescisão.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>%1 pode rescindir esta licença se você descumprir qualquer um dos seus termos. Quando ela terminar, você deve destruir o software junto com todas as cópias dele.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. Requisitos de exportação.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>Você não pode exportar nem reexportar o software ou qualquer cópia dele em violação às leis e normas de exportação aplicáveis a ele.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalação concluída</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>Componente necessário ausente</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>Para que este programa funcione corretamente, seu computador precisa ter o Microsoft MDAC 2.5 ou superior instalado. É um componente gratuito disponibilizado pela Microsoft. Com banda larga, o arquivo necessário costuma ser baixado em menos de 2 minutos; com conexão discada, pode levar até 20 minutos.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>Escolha uma opção</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>Instalar o MDAC 2.5   (recomendado)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>Continuar a instalação sem o MDAC e instalar o MDAC manualmente depois</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>Interromper a instalação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>Tem certeza de que deseja interromper toda a instalação?</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>Não é recomendável pular a instalação do MDAC. Este programa pode não funcionar corretamente.

Tem certeza de que deseja pular a instalação do MDAC?</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>OBSERVAÇÃO:
Você precisará reiniciar a instalação do %1 depois que o MDAC for instalado.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>Pasta de instalação</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Adicionar ao menu Iniciar</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Todos os usuários</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>Somente este usuário</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>Não adicionar ao menu Iniciar</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>Criar ícone na área de trabalho</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>Não criar ícone na área de trabalho</translation>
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
        <translation>Selecione uma pasta de instalação</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Não foi possível criar a pasta %1.
Selecione outra pasta</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Não é possível gravar na pasta %1.
Selecione outra pasta</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>Teste do ADO</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>Verificando os componentes do ADO...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>Instalador da Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Criando pastas...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>Registrando DLLs...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>Copiando arquivos...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>Verificando arquivos...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>Criando ícones...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>Gravando o registro de instalação...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Limpando...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>O Setup parou em “%1”: não foi possível colocar isto no lugar:

%2

O Chorewell não foi instalado por completo e não foi iniciado.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>A sincronização não está configurada: escolha um servidor e uma lista de tarefas em Extras &gt; Configurações de sincronização... ou execute “Chorewell sync --setup URL USER”.</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>Outra sincronização deste arquivo de tarefas está em andamento; esta foi ignorada.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>Nenhuma senha de %1 está guardada no serviço de segredos: informe-a em Extras &gt; Configurações de sincronização... ou execute “Chorewell sync --setup” de novo.</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>Configurações de sincronização</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>Localizar listas de tarefas</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>só manualmente</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>Sincronizar a cada</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronização</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Endereço do servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Lista de tarefas:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Sincronizar a &amp;cada:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Última sincronização:</translation>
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
        <translation>%1: falhou: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>Informe o endereço do servidor, por exemplo https://dav.example.org/.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>Informe o nome de usuário e a senha nas caixas próprias, não no endereço.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 é um endereço http sem criptografia: seu nome de usuário, sua senha e suas tarefas passariam pela rede sem criptografia, onde outras pessoas podem lê-los. Usar mesmo assim?</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>Use um endereço https para sincronizar com segurança.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>Informe primeiro o nome de usuário e a senha.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>Procurando listas de tarefas...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>O servidor não tem listas de tarefas para este usuário.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>Uma lista de tarefas encontrada.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>Localize as listas de tarefas e escolha uma primeiro.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 Nada foi salvo.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>Configurações de sincronização...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> minutos</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>%n lista de tarefas encontrada: escolha com qual sincronizar.</numerusform>
            <numerusform>%n listas de tarefas encontradas: escolha com qual sincronizar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

Excluir também aqui essa %n tarefa?</numerusform>
            <numerusform>

Excluir também aqui essas %n tarefas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex</translation>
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
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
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
        <translation>dia(s)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mês(es)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>ano(s)</translation>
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
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>Todo dia útil</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>a cada</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>A cada</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>em</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>no mesmo dia do mês do vencimento</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>no dia</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dia do mês</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>no(a)</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>primeiro(a)</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo(a)</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terceiro(a)</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto(a)</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último(a)</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>Qual semana</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dia da semana</translation>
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
        <translation>após</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>em</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> vezes</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>&amp;Contar a partir de:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>a data de vencimento</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>quando for concluída</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>Como definido em outro lugar</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>Menu de contexto</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>Marcar como especial</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>Desmarcar como especial</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>Para hoje</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>Para amanhã</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>Escolher data de vencimento...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>Escolher data de vencimento</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>Repetir...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>Pular desta vez</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>Nova data de vencimento</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>Excluir esta %n tarefa?</numerusform>
            <numerusform>Excluir estas %n tarefas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Não é possível refazer “%1”: a tarefa foi alterada desde então.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>Não é possível desfazer “%1”: a tarefa foi alterada desde então.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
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
        <translation>OK</translation>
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
        <translation>Ainda executando a última requisição</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>A URL é inválida</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>A requisição foi cancelada</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>Status HTTP %1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>Tipos incompatíveis</translation>
    </message>
</context>
</TS>
