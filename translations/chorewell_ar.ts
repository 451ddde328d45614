<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Banner</name>
    <message>
        <source>TO-DO LIST</source>
        <extracomment>The tag line under the program&apos;s name in the About window&apos;s banner: short, in capitals where the language has them.</extracomment>
        <translation>قائمة المهام</translation>
    </message>
</context>
<context>
    <name>CalendarFiles</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <extracomment>The file types of the Export and Import dialogs; keep the patterns in parentheses and the &quot;;;&quot;.</extracomment>
        <translation>ملفات iCalendar ‏(*.ics);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>تصدير المهام</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>استيراد المهام</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت كتابة الملف %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر فتح الملف %1: %2</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <comment>undo step</comment>
        <extracomment>The step in the Edit menu&apos;s Undo and Redo items.</extracomment>
        <translation>استيراد المهام</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>لا يمكن استيراد %1: %2</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>صدّر المهام...</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>استورد المهام...</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 GiB, the most a calendar file may hold</source>
        <extracomment>%1 is a number of gibibytes.</extracomment>
        <translation>حجم الملف أكبر من %1 غيبيبايت، وهو أقصى حجم لملف التقويم</translation>
    </message>
    <message>
        <source>the line is longer than %1 MiB, the most a calendar line may hold</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>طول السطر أكبر من %1 ميبيبايت، وهو أقصى طول لسطر التقويم</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a calendar file is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>the file ends before END:%1 (BEGIN:%1 is on line %2)</source>
        <extracomment>%1 is a component name (VTODO...), %2 a line number. Keep BEGIN: and END:.</extracomment>
        <translation>ينتهي الملف قبل END:%1 ‏(BEGIN:%1 في السطر %2)</translation>
    </message>
    <message>
        <source>the file holds no calendar (BEGIN:VCALENDAR)</source>
        <translation>لا يحتوي الملف على تقويم (BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>يحتوي السطر على بايت NUL</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>النص ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>this is not an iCalendar line: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>هذا ليس سطر iCalendar: %1</translation>
    </message>
    <message>
        <source>a calendar begins with BEGIN:VCALENDAR, not %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>يبدأ التقويم بـ BEGIN:VCALENDAR وليس بـ %1</translation>
    </message>
    <message>
        <source>components are nested more than %1 deep</source>
        <extracomment>%1 is the most levels of BEGIN: inside BEGIN: that are read.</extracomment>
        <translation>تتداخل المكونات بعمق يزيد على %1</translation>
    </message>
    <message>
        <source>END:%1 without a BEGIN</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>END:%1 دون BEGIN</translation>
    </message>
    <message>
        <source>END:%1 does not close BEGIN:%2 from line %3</source>
        <extracomment>%1 and %2 are component names (VTODO...), %3 a line number.</extracomment>
        <translation>END:%1 لا يغلق BEGIN:%2 من السطر %3</translation>
    </message>
    <message>
        <source>BEGIN:%1 cannot be read</source>
        <extracomment>%1 is a component name (VTODO...).</extracomment>
        <translation>تتعذّر قراءة BEGIN:%1</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>نص خارج BEGIN:VCALENDAR وEND:VCALENDAR: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <extracomment>%1 is the start of the line.</extracomment>
        <translation>تتعذّر قراءة هذا السطر: %1</translation>
    </message>
    <message>
        <source>%1 %2 is not a day on the calendar</source>
        <extracomment>%1 is a property name (DUE or DTSTART), %2 its value.</extracomment>
        <translation>%1 %2 ليس يومًا في التقويم</translation>
    </message>
    <message>
        <source>the %1 that begins here cannot be read: %2</source>
        <extracomment>%1 is a component name (VTODO...), %2 what libical found wrong.</extracomment>
        <translation>تتعذّر قراءة %1 الذي يبدأ هنا: %2</translation>
    </message>
    <message>
        <source>in the VTODO that begins here, %1</source>
        <extracomment>%1 is what is wrong in it.</extracomment>
        <translation>في VTODO الذي يبدأ هنا: %1</translation>
    </message>
    <message>
        <source>the calendar could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت كتابة التقويم: %1</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>The title of a task read from a calendar file or a server without one.</extracomment>
        <translation>(بلا عنوان)</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported</source>
        <translation>
            <numerusform>المهام المُصدّرة: %n</numerusform>
            <numerusform>المهام المُصدّرة: %n</numerusform>
            <numerusform>المهام المُصدّرة: %n</numerusform>
            <numerusform>المهام المُصدّرة: %n</numerusform>
            <numerusform>المهام المُصدّرة: %n</numerusform>
            <numerusform>المهام المُصدّرة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated</source>
        <translation>
            <numerusform>محدّثة: %n</numerusform>
            <numerusform>محدّثة: %n</numerusform>
            <numerusform>محدّثة: %n</numerusform>
            <numerusform>محدّثة: %n</numerusform>
            <numerusform>محدّثة: %n</numerusform>
            <numerusform>محدّثة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>متخطّاة: %n</numerusform>
            <numerusform>متخطّاة: %n</numerusform>
            <numerusform>متخطّاة: %n</numerusform>
            <numerusform>متخطّاة: %n</numerusform>
            <numerusform>متخطّاة: %n</numerusform>
            <numerusform>متخطّاة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 0 skipped&quot;.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>An import&apos;s report: &quot;3 added, 1 updated, 250 unchanged, 0 skipped&quot;.</extracomment>
        <translation>%1، %2، %3، %4</translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>دون تغيير: %n</numerusform>
            <numerusform>دون تغيير: %n</numerusform>
            <numerusform>دون تغيير: %n</numerusform>
            <numerusform>دون تغيير: %n</numerusform>
            <numerusform>دون تغيير: %n</numerusform>
            <numerusform>دون تغيير: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&quot;%1&quot; is not a repeat rule (an RRULE such as FREQ=WEEKLY;BYDAY=WE, or words such as daily, weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;)</source>
        <extracomment>%1 is what was given. Keep FREQ=WEEKLY;BYDAY=WE and the quoted rule words in English: they are what the command line reads.</extracomment>
        <translation>«%1» ليست قاعدة تكرار (قاعدة RRULE مثل FREQ=WEEKLY;BYDAY=WE، أو كلمات مثل daily أو weekdays أو &quot;every 3 days&quot; أو &quot;every 2 weeks on mon,thu&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a task id (a whole number above 0)</source>
        <translation>«%1» ليس معرّف مهمة (عددًا صحيحًا أكبر من 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N or -N)</source>
        <extracomment>%1 is what was given. Keep YYYY-MM-DD and the day words in English: they are what the command line reads.</extracomment>
        <translation>«%1» ليس يومًا (YYYY-MM-DD أو today أو tomorrow أو yesterday أو +N أو -N)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>لم يُحدَّد أمر</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>لا يقبل --version أي وسائط</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option&apos;s name (--json).</extracomment>
        <translation>لا يقبل %1 أي قيمة</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (--due).</extracomment>
        <translation>حُدّد %1 مرتين</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of %2</source>
        <extracomment>%1 is what was given, %2 the command&apos;s name (add, list...).</extracomment>
        <translation>«%1» ليس خيارًا للأمر %2</translation>
    </message>
    <message>
        <source>%1 needs two arguments</source>
        <extracomment>%1 is the command&apos;s name (move, procrastinate...).</extracomment>
        <translation>يحتاج %1 إلى وسيطين</translation>
    </message>
    <message>
        <source>%1 needs an argument</source>
        <extracomment>%1 is the command&apos;s name (add, done...).</extracomment>
        <translation>يحتاج %1 إلى وسيط</translation>
    </message>
    <message>
        <source>too many arguments for %1: &quot;%2&quot;</source>
        <extracomment>%1 is the command&apos;s name, %2 the first argument too many.</extracomment>
        <translation>وسائط أكثر من اللازم للأمر %1: «%2»</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>الرجاء إدخال عنوان</translation>
    </message>
    <message>
        <source>--repeat-from takes due or done, not &quot;%1&quot;</source>
        <extracomment>Keep --repeat-from, due and done in English. %1 is what was given.</extracomment>
        <translation>يقبل --repeat-from القيمة due أو done، وليس «%1»</translation>
    </message>
    <message>
        <source>--repeat-from goes with --repeat</source>
        <translation>يُستخدم --repeat-from مع --repeat</translation>
    </message>
    <message>
        <source>list takes one of DAY, --past-due or --all</source>
        <translation>يقبل list واحدًا من DAY أو --past-due أو --all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of days (a whole number above 0)</source>
        <translation>«%1» ليس عددًا من الأيام (عددًا صحيحًا أكبر من 0)</translation>
    </message>
    <message>
        <source>export needs a file name, or - for standard output</source>
        <extracomment>Keep &quot;export&quot;, &quot;import&quot; and &quot;-&quot; in English: they are what the command line reads.</extracomment>
        <translation>يحتاج export إلى اسم ملف، أو - للمخرج القياسي</translation>
    </message>
    <message>
        <source>import needs a file name, or - for standard input</source>
        <translation>يحتاج import إلى اسم ملف، أو - للمدخل القياسي</translation>
    </message>
    <message>
        <source>--allow-mass-delete is for a sync, not for sync --setup</source>
        <translation>الخيار --allow-mass-delete للمزامنة، وليس لـ sync --setup</translation>
    </message>
    <message>
        <source>sync takes no arguments (to set it up: sync --setup URL USER)</source>
        <translation>لا يقبل sync أي وسائط (لإعداده: sync --setup URL USER)</translation>
    </message>
    <message>
        <source>sync --setup needs URL and USER</source>
        <translation>يحتاج sync --setup إلى URL وUSER</translation>
    </message>
    <message>
        <source>URL must not hold a password: it is read from standard input</source>
        <translation>يجب ألا يحتوي URL على كلمة السر: فهي تُقرأ من المدخل القياسي</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (an http:// or https:// URL)</source>
        <translation>«%1» ليس عنوان خادم (عنوان URL يبدأ بـ http://‎ أو https://‎)</translation>
    </message>
    <message>
        <source>sync --setup needs a user name</source>
        <translation>يحتاج sync --setup إلى اسم مستخدم</translation>
    </message>
    <message>
        <source>Usage: Chorewell [COMMAND [ARGUMENTS]]</source>
        <extracomment>The first line of --help. Keep &quot;Chorewell&quot;, COMMAND and ARGUMENTS in English.</extracomment>
        <translation>الاستخدام: Chorewell [COMMAND [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>With no command, shows the main screen. With a command, works on the task file directly and prints
the result; it never opens a window.</source>
        <translation>دون أمر، يعرض النافذة الرئيسية. ومع أمر، يعمل على ملف المهام مباشرة ويطبع
النتيجة؛ ولا يفتح أي نافذة أبدًا.</translation>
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
        <translation>الأوامر:
  add TITLE [--due DAY] [--description TEXT] [--special] [--repeat RULE [--repeat-from due|done]]
                         إضافة مهمة (مستحقة اليوم ما لم يحدد --due غير ذلك)؛ يطبع معرّفها
  list [DAY | --past-due | --all] [--json]
                         سرد المهام المستحقة في DAY (افتراضيًا: اليوم)، أو كل مهمة متأخرة مع عدد
                         أيام تأخرها، أو كل المهام
  show ID [--json]       عرض مهمة واحدة كاملة
  done ID                تعليم المهمة كمكتملة؛ تبقى المهمة المتكررة مكتملة في يومها وتنتقل إلى
                         موعدها التالي
  undone ID              تعليم المهمة كغير مكتملة (ويُزال التمييز أيضًا)
  special ID             تعليم المهمة كمميزة
  delete ID              حذف المهمة
  move ID DAY            جعل المهمة مستحقة في DAY
  procrastinate ID N     جعل المهمة مستحقة بعد N يومًا من يوم استحقاقها
  repeat ID RULE|never   جعل المهمة تتكرر وفق RULE، أو إيقاف تكرارها
  skip ID                نقل مهمة متكررة إلى موعدها التالي دون إكمالها
  export FILE | -        كتابة كل المهام في ملف iCalendar (- للمخرج القياسي)
  import FILE | -        إضافة المهام أو تحديثها من عناصر VTODO في ملف iCalendar (- للمدخل القياسي)؛
                         يطبع &quot;مضافة: N، محدّثة: M، متخطّاة: K&quot;
  sync                   إرسال تغييرات هذا الملف إلى قائمة المهام على الخادم وجلب تغييراتها؛ يطبع
                         &quot;مُرسلة: N، مستلمة: M، تعارضات: K&quot;
  sync --allow-mass-delete  الشيء نفسه، حتى عندما يفقد الخادم معظم المهام المُزامنة (دونه، لا تحذف
                         هذه المزامنة أيًّا منها هنا وتذكر ذلك)
  sync --setup URL USER  البحث عن قائمة المهام في عنوان الخادم URL للمستخدم USER وحفظهما للمزامنة؛
                         تُقرأ كلمة السر من المدخل القياسي وتُحفظ في خدمة الأسرار لسطح المكتب
  --help                 عرض هذا النص
  --version              عرض الإصدار</translation>
    </message>
    <message>
        <source>DAY is YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (N days from today).
ID is the number that add prints and list shows. Put -- before a TITLE that begins with &quot;-&quot;.</source>
        <extracomment>Keep the day words, YYYY-MM-DD, DAY, ID, TITLE, &quot;add&quot; and &quot;list&quot; in English: they are what the command line reads.</extracomment>
        <translation>DAY هو YYYY-MM-DD أو today أو tomorrow أو yesterday أو +N أو -N (بعد N يومًا من اليوم أو قبلها).
ID هو الرقم الذي يطبعه add ويعرضه list. ضع -- قبل TITLE الذي يبدأ بـ &quot;-&quot;.</translation>
    </message>
    <message>
        <source>--json prints an array of objects with id, title, description, due (YYYY-MM-DD), status
(&quot;incomplete&quot;, &quot;complete&quot; or &quot;special&quot;), daysLate (0 unless the task is past due), repeat (the
task&apos;s RRULE, or null) and repeatFrom (&quot;due&quot; or &quot;done&quot;, or null).</source>
        <extracomment>Keep --json, the key names and the quoted values in English: they are what --json prints.</extracomment>
        <translation>يطبع --json مصفوفة من الكائنات فيها id وtitle وdescription وdue ‏(YYYY-MM-DD) وstatus
(&quot;incomplete&quot; أو &quot;complete&quot; أو &quot;special&quot;) وdaysLate ‏(0 ما لم تكن المهمة متأخرة) وrepeat (قاعدة
RRULE للمهمة، أو null) وrepeatFrom ‏(&quot;due&quot; أو &quot;done&quot;، أو null).</translation>
    </message>
    <message>
        <source>RULE is an iCalendar RRULE value (FREQ=WEEKLY;BYDAY=WE) or words: daily, weekly, monthly, yearly,
weekdays, &quot;every 3 days&quot;, &quot;every 2 weeks on mon,thu&quot;, &quot;every month on day 15&quot;,
&quot;every month on the last friday&quot;. A task repeats from its due day (a fixed schedule: the first time
after the later of its day and today) unless --repeat-from done counts from the day it is done.</source>
        <extracomment>Keep RULE, the RRULE, the rule words (daily ... &quot;every month on the last friday&quot;) and --repeat-from done in English: they are what the command line reads.</extracomment>
        <translation>RULE هي قيمة RRULE من iCalendar ‏(FREQ=WEEKLY;BYDAY=WE) أو كلمات: daily وweekly وmonthly وyearly
وweekdays و&quot;every 3 days&quot; و&quot;every 2 weeks on mon,thu&quot; و&quot;every month on day 15&quot;
و&quot;every month on the last friday&quot;. تتكرر المهمة من يوم استحقاقها (جدول ثابت: أول مرة بعد
الأحدث من يومها واليوم)، ما لم يجعل --repeat-from done الحساب من يوم إنجازها.</translation>
    </message>
    <message>
        <source>Import reads every VTODO: SUMMARY is the title, DESCRIPTION the description, the day is DUE&apos;s
(else DTSTART&apos;s, else today), STATUS:COMPLETED makes it complete, otherwise PRIORITY 1 to 4 makes it
special. Other components (events, journal entries) are counted as skipped. A VTODO whose UID belongs
to a task already (exported from here, or imported before) updates that task. A file that cannot be
read changes nothing and the error names its line. The UIDs are kept in Chorewell.sync beside the
task file.</source>
        <extracomment>Keep VTODO, SUMMARY, DESCRIPTION, DUE, DTSTART, STATUS:COMPLETED, PRIORITY, UID and Chorewell.sync as they are.</extracomment>
        <translation>يقرأ الاستيراد كل VTODO: ‏SUMMARY هو العنوان، وDESCRIPTION الوصف، واليوم هو يوم DUE
(وإلا فيوم DTSTART، وإلا فاليوم)، ويجعلها STATUS:COMPLETED مكتملة، وإلا فإن PRIORITY من 1 إلى 4
يجعلها مميزة. تُحسب المكونات الأخرى (الأحداث، مُدخلات اليوميات) متخطّاة. ويحدّث VTODO الذي ينتمي
معرّفه UID إلى مهمة موجودة (صُدّرت من هنا أو استُوردت من قبل) تلك المهمة. والملف الذي تتعذّر قراءته
لا يغيّر شيئًا، ويذكر الخطأ سطره. تُحفظ معرّفات UID في Chorewell.sync بجانب ملف المهام.</translation>
    </message>
    <message>
        <source>Sync works with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). URL may be the
server&apos;s address or the address of the task list itself. When the server holds several task lists,
sync --setup lists them and ends with status 1: run it again with the address of the one to use.
Plain http is accepted only to this machine (localhost, 127.0.0.1, ::1); for anything else use
https, or accept plain http in Extras &gt; Sync Settings... of the main screen. The same settings are
used by the main screen, which also syncs by itself every 15 minutes (as set there).</source>
        <extracomment>Keep URL, sync --setup and the addresses as they are; &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>تعمل المزامنة مع خادم CalDAV ‏(Nextcloud وRadicale وFastmail وiCloud وغيرها). يمكن أن يكون URL
عنوان الخادم أو عنوان قائمة المهام نفسها. وعندما يحتوي الخادم على عدة قوائم مهام، يسردها
sync --setup وينتهي بالحالة 1: شغّله مجددًا بعنوان القائمة المراد استخدامها.
لا يُقبل http العادي إلا لهذا الجهاز (localhost و127.0.0.1 و::1)؛ ولغيره استخدم https،
أو اقبل http العادي في «إضافات &gt; إعدادات المزامنة...» في النافذة الرئيسية. وتستخدم النافذة
الرئيسية الإعدادات نفسها، وهي أيضًا تزامن من تلقاء نفسها كل 15 دقيقة (كما ضُبط هناك).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the work failed (the reason is on standard error), 2 a usage error.</source>
        <extracomment>The last line of --help. Keep the numbers.</extracomment>
        <translation>حالة الخروج: 0 نجاح، 1 فشل العمل (السبب في الخطأ القياسي)، 2 خطأ في الاستخدام.</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>مميزة</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s status in &quot;Chorewell list&quot; and &quot;Chorewell show&quot;.</extracomment>
        <translation>غير مكتملة</translation>
    </message>
    <message>
        <source>ID:</source>
        <extracomment>The labels of &quot;Chorewell show&quot;; the values are lined up after the longest of them.</extracomment>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Due:</source>
        <extracomment>The day the task is due.</extracomment>
        <translation>الاستحقاق:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Days late:</source>
        <extracomment>Followed by the number of days a past-due task is late.</extracomment>
        <translation>أيام التأخير:</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <extracomment>Followed by the task&apos;s repeat rule in words and, in parentheses, as an RRULE.</extracomment>
        <translation>التكرار:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the task&apos;s repeat rule in words, %2 the same rule as an RRULE.</extracomment>
        <translation>%1 ‏(%2)</translation>
    </message>
    <message>
        <source>There is no task with the id %1.</source>
        <translation>لا توجد مهمة بالمعرّف %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر فتح الملف %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت كتابة الملف %1: %2</translation>
    </message>
    <message>
        <source>This program cannot sync.</source>
        <translation>لا يستطيع هذا البرنامج المزامنة.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat again.</source>
        <extracomment>%1 is the task&apos;s id.</extracomment>
        <translation>لن تتكرر المهمة %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>standard input cannot be imported: %1</source>
        <extracomment>%1 says what is wrong in it (with its line).</extracomment>
        <translation>لا يمكن استيراد المدخل القياسي: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what is wrong in it (with its line).</extracomment>
        <translation>لا يمكن استيراد %1: %2</translation>
    </message>
    <message>
        <source>Chorewell: %1
Try &quot;Chorewell --help&quot; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line. Keep &quot;Chorewell --help&quot; as it is.</extracomment>
        <translation>Chorewell: %1
جرّب &quot;Chorewell --help&quot; لمزيد من المعلومات.
</translation>
    </message>
    <message>
        <source>Chorewell: standard output could not be written: %1
</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Chorewell: تعذّرت الكتابة إلى المخرج القياسي: %1
</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The prompt for the password at a terminal; %1 is the user name on the server.</extracomment>
        <translation>كلمة السر لـ %1: </translation>
    </message>
    <message>
        <source>Plain http to %1 would send the password and the tasks unencrypted: use an https address, or accept plain http for this server in Extras &gt; Sync Settings... of the main screen.
</source>
        <extracomment>%1 is the server&apos;s host name. &quot;Extras &gt; Sync Settings...&quot; names the main screen&apos;s menu items as they are translated there.</extracomment>
        <translation>سيُرسل http العادي إلى %1 كلمة السر والمهام دون تشفير: استخدم عنوان https، أو اقبل http العادي لهذا الخادم في «إضافات &gt; إعدادات المزامنة...» في النافذة الرئيسية.
</translation>
    </message>
    <message>
        <source>No password was given on standard input.
</source>
        <translation>لم تُعطَ كلمة سر في المدخل القياسي.
</translation>
    </message>
    <message>
        <source>No task lists were found at %1.
</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>لم يُعثر على قوائم مهام في %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list at %1.
</source>
        <extracomment>%1 is the task list&apos;s address on the server.</extracomment>
        <translation>أُعدّت المزامنة مع قائمة المهام في %1.
</translation>
    </message>
    <message>
        <source>Sync is set up with the task list &quot;%1&quot; at %2.
</source>
        <extracomment>%1 is the task list&apos;s name, %2 its address on the server.</extracomment>
        <translation>أُعدّت المزامنة مع قائمة المهام «%1» في %2.
</translation>
    </message>
    <message numerus="yes">
        <source>  (%n day(s) late)</source>
        <translation>
            <numerusform>  (متأخرة %n يوم)</numerusform>
            <numerusform>  (متأخرة يومًا واحدًا)</numerusform>
            <numerusform>  (متأخرة يومين)</numerusform>
            <numerusform>  (متأخرة %n أيام)</numerusform>
            <numerusform>  (متأخرة %n يومًا)</numerusform>
            <numerusform>  (متأخرة %n يوم)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Task %1 cannot be moved %n day(s) on.</source>
        <translation>
            <numerusform>لا يمكن تأجيل المهمة %1 مدة %n يوم.</numerusform>
            <numerusform>لا يمكن تأجيل المهمة %1 يومًا واحدًا.</numerusform>
            <numerusform>لا يمكن تأجيل المهمة %1 يومين.</numerusform>
            <numerusform>لا يمكن تأجيل المهمة %1 مدة %n أيام.</numerusform>
            <numerusform>لا يمكن تأجيل المهمة %1 مدة %n يومًا.</numerusform>
            <numerusform>لا يمكن تأجيل المهمة %1 مدة %n يوم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) exported
</source>
        <translation>
            <numerusform>المهام المُصدّرة: %n
</numerusform>
            <numerusform>المهام المُصدّرة: %n
</numerusform>
            <numerusform>المهام المُصدّرة: %n
</numerusform>
            <numerusform>المهام المُصدّرة: %n
</numerusform>
            <numerusform>المهام المُصدّرة: %n
</numerusform>
            <numerusform>المهام المُصدّرة: %n
</numerusform>
        </translation>
    </message>
    <message>
        <source>chorewell-sync could not be started (%1): %2
</source>
        <translation>تعذّر تشغيل chorewell-sync ‏(%1): %2
</translation>
    </message>
    <message>
        <source>chorewell-sync runs only &quot;Chorewell sync&quot;; see &quot;Chorewell --help&quot;.
</source>
        <translation>لا يشغّل chorewell-sync إلا &quot;Chorewell sync&quot;؛ راجع &quot;Chorewell --help&quot;.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n task lists. Run &quot;Chorewell sync --setup URL USER&quot; again with the address of the one to sync with:
</source>
        <extracomment>%1 is the server&apos;s address; keep the command as it is.</extracomment>
        <translation>
            <numerusform>يحتوي %1 على %n قائمة مهام. شغّل &quot;Chorewell sync --setup URL USER&quot; مجددًا بعنوان القائمة المراد المزامنة معها:
</numerusform>
            <numerusform>يحتوي %1 على قائمة مهام واحدة. شغّل &quot;Chorewell sync --setup URL USER&quot; مجددًا بعنوان القائمة المراد المزامنة معها:
</numerusform>
            <numerusform>يحتوي %1 على قائمتَي مهام. شغّل &quot;Chorewell sync --setup URL USER&quot; مجددًا بعنوان القائمة المراد المزامنة معها:
</numerusform>
            <numerusform>يحتوي %1 على %n قوائم مهام. شغّل &quot;Chorewell sync --setup URL USER&quot; مجددًا بعنوان القائمة المراد المزامنة معها:
</numerusform>
            <numerusform>يحتوي %1 على %n قائمة مهام. شغّل &quot;Chorewell sync --setup URL USER&quot; مجددًا بعنوان القائمة المراد المزامنة معها:
</numerusform>
            <numerusform>يحتوي %1 على %n قائمة مهام. شغّل &quot;Chorewell sync --setup URL USER&quot; مجددًا بعنوان القائمة المراد المزامنة معها:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavAnswers</name>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <extracomment>Why a server&apos;s answer could not be read; it goes into a sentence that names the server.</extracomment>
        <translation>الرد ليس multistatus من WebDAV</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a server&apos;s answer is wrong: %1 is the line number, %2 what is wrong there.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
</context>
<context>
    <name>FindMenu</name>
    <message>
        <source>Find Tasks...</source>
        <translation>ابحث عن مهام...</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>The Main Screen</source>
        <extracomment>A help topic&apos;s title. Names in quotes in the help texts (menus, buttons) are the program&apos;s own texts: translate them as they are translated there.</extracomment>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>The Main Screen has several components. Below is a list of the items you will find on the main screen, with a short explanation of what each one is for and how to use it.</source>
        <translation>تتكون النافذة الرئيسية من عدة أجزاء. فيما يلي قائمة بالعناصر الموجودة في النافذة الرئيسية، مع شرح موجز للغرض من كل منها وطريقة استخدامه.</translation>
    </message>
    <message>
        <source>The Task List -- The large white area on the left side of the main screen lists all of the tasks for one day. Every task is colour-coded by its status: a red icon marks a task that has not been completed yet, a green icon marks a completed task, and a yellow icon marks a task that has been marked as special and is not completed yet. Click a task to see its notes in the Details Frame. Right-click a task for more options, such as marking it complete or giving it a new date.</source>
        <translation>قائمة المهام — تعرض المساحة البيضاء الكبيرة في الجانب الأيمن من النافذة الرئيسية كل مهام يوم واحد. لكل مهمة لون بحسب حالتها: الأيقونة الحمراء تعني مهمة لم تكتمل بعد، والأيقونة الخضراء تعني مهمة مكتملة، والأيقونة الصفراء تعني مهمة عُلّمت كمميزة ولم تكتمل بعد. انقر على مهمة لترى وصفها في إطار «التفاصيل». انقر بزر الفأرة الأيمن على مهمة لمزيد من الخيارات، مثل تعليمها كمكتملة أو إعطائها تاريخًا جديدًا.</translation>
    </message>
    <message>
        <source>The Date Dropdown -- This box controls which day&apos;s tasks are shown in the Task List. To change the day, click the small down arrow at the right end of the box and pick a date from the calendar that opens.</source>
        <translation>حقل التاريخ — يحدد هذا الحقل اليوم الذي تُعرض مهامه في قائمة المهام. لتغيير اليوم، انقر على السهم الصغير المتجه إلى الأسفل عند طرف الحقل، واختر تاريخًا من التقويم الذي يُفتح.</translation>
    </message>
    <message>
        <source>The Navigation Buttons -- These buttons move through the days one day at a time. The Previous Day button (the left arrow) goes back one day, the Next Day button (the right arrow) goes forward one day, and the Today button (the button labelled &apos;T&apos;) brings you back to today&apos;s tasks.</source>
        <translation>أزرار التنقل — تنتقل هذه الأزرار بين الأيام يومًا بيوم. يعود زر «اليوم السابق» يومًا إلى الوراء، ويتقدم زر «اليوم التالي» يومًا إلى الأمام، ويعيدك زر «اليوم» (الزر الذي يحمل الحرف «ي») إلى مهام اليوم.</translation>
    </message>
    <message>
        <source>The Add New Button -- Use this button to create a new task.</source>
        <translation>زر «أضف» — استخدم هذا الزر لإنشاء مهمة جديدة.</translation>
    </message>
    <message>
        <source>The Details Frame -- This section shows the title and the notes of the selected task. To change them, edit the title or the notes right there in the frame and then click the Update button.</source>
        <translation>إطار «التفاصيل» — يعرض هذا القسم عنوان المهمة المحددة ووصفها. لتغييرهما، حرّر العنوان أو الوصف مباشرة في الإطار ثم انقر على زر «احفظ».</translation>
    </message>
    <message>
        <source>The Past Due Button -- This button is shown only when one or more tasks are past due and have not been marked complete. Click it to see a list of all of the tasks that are past their Task Date and not complete.</source>
        <translation>زر «متأخرة» — لا يظهر هذا الزر إلا عندما تكون مهمة أو أكثر متأخرة عن تاريخ استحقاقها ولم تُعلَّم كمكتملة. انقر عليه لترى قائمة بكل المهام التي تجاوزت تاريخها ولم تكتمل.</translation>
    </message>
    <message>
        <source>Create A Task</source>
        <translation>إنشاء مهمة</translation>
    </message>
    <message>
        <source>To create a new task, click the &apos;Add New&apos; button on the main screen. A new window opens and asks for the date by which the task should be completed, a title and a description. Check the &apos;Mark As Special&apos; option to give the task a yellow icon instead of a red one, so that it stands out from your other tasks. When everything is entered, click the &apos;Save&apos; button.</source>
        <translation>لإنشاء مهمة جديدة، انقر على زر «أضف» في النافذة الرئيسية. تُفتح نافذة جديدة تطلب التاريخ الذي يجب أن تكتمل المهمة بحلوله، وعنوانًا ووصفًا. فعّل خيار «علّم كمميزة» لتحصل المهمة على أيقونة صفراء بدلًا من الحمراء فتبرز بين مهامك الأخرى. عندما تُدخل كل شيء، انقر على زر «احفظ».</translation>
    </message>
    <message>
        <source>Changing A Status</source>
        <translation>تغيير الحالة</translation>
    </message>
    <message>
        <source>To mark a task as complete, or otherwise change the status, locate the task in the Task List and right-click it. The pop-up menu that appears lets you mark the task as complete, incomplete or special.</source>
        <translation>لتعليم مهمة كمكتملة أو لتغيير حالتها بطريقة أخرى، حدد موقع المهمة في قائمة المهام وانقر عليها بزر الفأرة الأيمن. تتيح لك القائمة المنبثقة التي تظهر تعليم المهمة كمكتملة أو غير مكتملة أو مميزة.</translation>
    </message>
    <message>
        <source>Changing A Date</source>
        <translation>تغيير التاريخ</translation>
    </message>
    <message>
        <source>Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers several ways of giving the task a new date.</source>
        <translation>حدد موقع المهمة في قائمة المهام وانقر عليها بزر الفأرة الأيمن. تظهر قائمة منبثقة تقدّم عدة طرق لإعطاء المهمة تاريخًا جديدًا.</translation>
    </message>
    <message>
        <source>Due Today -- Makes the task due today, whatever its date was before.</source>
        <translation>«انقل إلى اليوم» — يجعل المهمة مستحقة اليوم، أيًّا كان تاريخها من قبل.</translation>
    </message>
    <message>
        <source>Due Tomorrow -- Makes the task due tomorrow, whatever its date was before.</source>
        <translation>«انقل إلى الغد» — يجعل المهمة مستحقة غدًا، أيًّا كان تاريخها من قبل.</translation>
    </message>
    <message>
        <source>Procrastinate -- Puts the task off by 1 to 7 days, counted from the task&apos;s own date rather than from today. For example, if a task was due 3 days ago and you put it off by 1 day, it is still 2 days past due; putting it off by 3 days makes it due today.</source>
        <translation>«أجّل» — يؤجل المهمة من يوم إلى 7 أيام، محسوبة من تاريخ المهمة نفسها لا من اليوم. فمثلًا إذا كانت المهمة مستحقة قبل 3 أيام وأجّلتها يومًا واحدًا، فستظل متأخرة يومين؛ أما تأجيلها 3 أيام فيجعلها مستحقة اليوم.</translation>
    </message>
    <message>
        <source>Choose Due Date -- Opens a new window in which you pick the new date from a drop-down calendar.</source>
        <translation>«اختر تاريخ الاستحقاق» — يفتح نافذة جديدة تختار فيها التاريخ الجديد من تقويم منسدل.</translation>
    </message>
    <message>
        <source>The Past Due Screen</source>
        <translation>نافذة المهام المتأخرة</translation>
    </message>
    <message>
        <source>When one or more tasks have past their due date without being completed, the red &apos;Past Due&apos; button is shown on the main screen. Click it to open the Past Due Screen, which lists every task that is past due and not complete. Right-click a task in that list for more options.</source>
        <translation>عندما تتجاوز مهمة أو أكثر تاريخ استحقاقها دون أن تكتمل، يظهر زر «متأخرة» الأحمر في النافذة الرئيسية. انقر عليه لفتح نافذة «المهام المتأخرة» التي تسرد كل مهمة متأخرة غير مكتملة. انقر بزر الفأرة الأيمن على مهمة في تلك القائمة لمزيد من الخيارات.</translation>
    </message>
    <message>
        <source>Auto-Start Option</source>
        <translation>خيار البدء التلقائي</translation>
    </message>
    <message>
        <source>To enable or disable Auto-Start, click the &apos;Extras&apos; menu on the main screen, and select &apos;Auto-Start Options&apos;. You will be asked whether Chorewell should start automatically when you log on to your desktop. Answer &apos;Yes&apos; to enable Auto-Start: Chorewell puts a start-up entry into your desktop&apos;s autostart folder and from then on starts every time you log on. Answer &apos;No&apos; to disable it: the entry is removed and Chorewell no longer starts by itself.</source>
        <translation>لتفعيل البدء التلقائي أو تعطيله، افتح قائمة «إضافات» في النافذة الرئيسية واختر «خيارات البدء التلقائي». سيسألك Chorewell هل يبدأ تلقائيًا عند ولوجك إلى سطح المكتب. أجب بـ«نعم» لتفعيل البدء التلقائي: يضع Chorewell مُدخل بدء في مجلد البدء التلقائي لسطح مكتبك، ومن ثم يبدأ في كل مرة تلج فيها. أجب بـ«لا» لتعطيله: يُزال المُدخل ولا يعود Chorewell يبدأ من تلقاء نفسه.</translation>
    </message>
    <message>
        <source>Hiding and Closing</source>
        <translation>الإخفاء والإغلاق</translation>
    </message>
    <message>
        <source>When Chorewell is started, an icon will be placed in your system tray. On this system that is the notification area of your desktop&apos;s panel, and the icon stays there until Chorewell is shut down. Clicking the close button (X) in the title bar of the main screen, or choosing &apos;Hide&apos; from the &apos;File&apos; menu, closes the main screen, but Chorewell keeps running in the notification area. Double-click the tray icon to show the main screen again (on desktops whose notification area passes on single clicks only, one click is enough); on a desktop without a notification area, start Chorewell again to bring the main screen back. To shut the program down completely, choose &apos;Quit&apos; from the &apos;File&apos; menu of the main screen, or right-click the tray icon and choose &apos;Quit&apos;.</source>
        <translation>عند بدء Chorewell توضع أيقونة في صينية النظام. وهي على هذا النظام منطقة الإشعارات في لوحة سطح مكتبك، وتبقى الأيقونة هناك حتى يُنهى Chorewell. يؤدي النقر على زر الإغلاق (X) في شريط عنوان النافذة الرئيسية، أو اختيار «أخفِ» من قائمة «ملف»، إلى إغلاق النافذة الرئيسية، لكن Chorewell يستمر في العمل في منطقة الإشعارات. انقر نقرًا مزدوجًا على أيقونة منطقة الإشعارات لإظهار النافذة الرئيسية مجددًا (في أسطح المكتب التي لا تمرر منطقة إشعاراتها إلا النقرات المفردة تكفي نقرة واحدة)؛ وفي سطح مكتب بلا منطقة إشعارات، ابدأ Chorewell مجددًا لإعادة النافذة الرئيسية. لإنهاء البرنامج تمامًا، اختر «أنهِ» من قائمة «ملف» في النافذة الرئيسية، أو انقر بزر الفأرة الأيمن على أيقونة منطقة الإشعارات واختر «أنهِ».</translation>
    </message>
    <message>
        <source>Saving Your Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Whatever you type into the Details Frame is kept. Press Enter in the Title box or click Update to save it at once. When you leave the task without doing so (another task, another day, Hide, Quit, or a command on another task), Chorewell saves it for you.</source>
        <translation>كل ما تكتبه في إطار «التفاصيل» محفوظ. اضغط Enter في حقل «العنوان» أو انقر على «احفظ» لحفظه فورًا. وعندما تغادر المهمة دون ذلك (إلى مهمة أخرى أو يوم آخر، أو «أخفِ» أو «أنهِ»، أو أمر على مهمة أخرى)، يحفظه Chorewell نيابةً عنك.</translation>
    </message>
    <message>
        <source>Every task needs a title: an empty title is not saved, Chorewell says so and the text you typed stays in the box. When no task is selected, the Details Frame is greyed out.</source>
        <translation>تحتاج كل مهمة إلى عنوان: لا يُحفظ العنوان الفارغ، ويخبرك Chorewell بذلك ويبقى النص الذي كتبته في الحقل. وعندما لا تكون أي مهمة محددة، يكون إطار «التفاصيل» معطلًا.</translation>
    </message>
    <message>
        <source>A change saved this way can be taken back like any other with Undo (Ctrl+Z).</source>
        <translation>يمكن التراجع عن تغيير حُفظ بهذه الطريقة مثل أي تغيير آخر بأمر «تراجع» (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Working With Many Tasks</source>
        <translation>العمل على عدة مهام</translation>
    </message>
    <message>
        <source>In the Task List and in the Past Due Screen you can select several tasks at once: hold Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add or remove one task, or press Ctrl+A to select them all.</source>
        <translation>في قائمة المهام وفي نافذة المهام المتأخرة يمكنك تحديد عدة مهام معًا: اضغط Shift مع النقر (أو مع مفاتيح الأسهم) لتحديد نطاق، واضغط Ctrl مع النقر لإضافة مهمة واحدة أو إزالتها، أو اضغط Ctrl+A لتحديدها كلها.</translation>
    </message>
    <message>
        <source>The commands of the right-click menu then act on every selected task: mark them, delete them (Chorewell asks once for all of them), or give them a new date. Such a command is one step for Undo.</source>
        <translation>عندها تعمل أوامر قائمة النقر بالزر الأيمن على كل المهام المحددة: تعليمها، أو حذفها (يسأل Chorewell مرة واحدة عنها كلها)، أو إعطاؤها تاريخًا جديدًا. ويُعد هذا الأمر خطوة واحدة للتراجع.</translation>
    </message>
    <message>
        <source>After a command the next task in the list is selected, so pressing Space again and again marks one task after the other.</source>
        <translation>بعد أي أمر تُحدَّد المهمة التالية في القائمة، لذا فإن الضغط على مفتاح المسافة (Space) مرة بعد مرة يعلّم المهام واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>Repeating Tasks</source>
        <translation>المهام المتكررة</translation>
    </message>
    <message>
        <source>A chore that comes back, such as putting the bins out every Wednesday, needs to be entered only once. Right-click the task and choose &apos;Repeat...&apos; (or choose under &apos;Repeat&apos; when you create it): every so many days, weeks, months or years, on chosen weekdays, on a day of the month or, say, on its last Friday, or every weekday; ending never, after a number of times, or on a day. A repeating task shows a circling arrow after its title, and the Details Frame says how it repeats.</source>
        <translation>العمل الذي يتكرر، مثل إخراج القمامة كل أربعاء، لا يلزم إدخاله إلا مرة واحدة. انقر بزر الفأرة الأيمن على المهمة واختر «كرّر...» (أو اختر من «التكرار» عند إنشائها): كل عدد من الأيام أو الأسابيع أو الأشهر أو السنوات، في أيام أسبوع مختارة، أو في يوم من الشهر، أو مثلًا في آخر جمعة منه، أو في كل يوم عمل؛ دون نهاية، أو بعد عدد من المرات، أو في يوم محدد. تظهر بعد عنوان المهمة المتكررة علامة سهم دائري، ويذكر إطار «التفاصيل» كيف تتكرر.</translation>
    </message>
    <message>
        <source>Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, the next time is that many days (or weeks, months, years) after the day you complete it: &apos;water the plants 3 days after I last did&apos;.</source>
        <translation>عند الحساب من يوم الاستحقاق تلتزم المهمة بجدول ثابت. وعند الحساب من وقت إنجازها يكون الموعد التالي بعد ذلك العدد من الأيام (أو الأسابيع أو الأشهر أو السنوات) من اليوم الذي تُكملها فيه: «اسقِ النباتات بعد 3 أيام من آخر مرة سقيتها فيها».</translation>
    </message>
    <message>
        <source>When you mark a repeating task complete, it stays complete on its own day and comes back, open, on its next day. Times that passed while it was not done are not piled up: it comes back on the first day of its schedule after today. &apos;Skip This Time&apos; moves it on to that day without completing it. Each of these is one step for Undo.</source>
        <translation>عندما تعلّم مهمة متكررة كمكتملة، تبقى مكتملة في يومها وتعود، مفتوحة، في يومها التالي. لا تتراكم المرات التي مرت دون إنجازها: تعود المهمة في أول يوم من جدولها بعد اليوم. ينقلها «تخطَّ هذه المرة» إلى ذلك اليوم دون إكمالها. ويُعد كل من هذه الأوامر خطوة واحدة للتراجع.</translation>
    </message>
    <message>
        <source>Repeating tasks keep their schedule in exported files and on your sync server, and schedules made in other programs come with their tasks. When a schedule has more to it than the &apos;Repeat&apos; window can show, the window shows it in words and leaves it as it is until you choose another.</source>
        <translation>تحتفظ المهام المتكررة بجدولها في الملفات المصدّرة وعلى خادم المزامنة، وتأتي الجداول المنشأة في برامج أخرى مع مهامها. وعندما يكون الجدول أعقد مما تستطيع نافذة «التكرار» عرضه، تصفه النافذة بالكلمات وتتركه كما هو حتى تختار غيره.</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>التراجع والإعادة</translation>
    </message>
    <message>
        <source>Every change to your tasks can be taken back: choose &apos;Undo&apos; from the &apos;Edit&apos; menu or press Ctrl+Z. &apos;Redo&apos; (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the change it will undo, for example &apos;Undo Mark Complete&apos;.</source>
        <translation>يمكن التراجع عن أي تغيير في مهامك: اختر «تراجع» من قائمة «تحرير» أو اضغط Ctrl+Z. يعيد أمر «أعِد» (Ctrl+Shift+Z أو Ctrl+Y) إجراء التغيير. ويذكر عنصر القائمة التغيير الذي سيتراجع عنه، مثل «تراجع: علّم كمكتملة».</translation>
    </message>
    <message>
        <source>The main screen, the Past Due Screen and the Find window share one history. When a task has been changed elsewhere since (by another program, or by a sync), that step is not undone over the newer change; Chorewell tells you so instead.</source>
        <translation>تتشارك النافذة الرئيسية ونافذة المهام المتأخرة ونافذة البحث سجلًا واحدًا. وإذا تغيرت مهمة منذ ذلك الحين في مكان آخر (ببرنامج آخر أو بمزامنة)، فلا يُتراجع عن تلك الخطوة فوق التغيير الأحدث؛ بل يخبرك Chorewell بذلك.</translation>
    </message>
    <message>
        <source>Finding Tasks</source>
        <translation>البحث عن المهام</translation>
    </message>
    <message>
        <source>Choose &apos;Find Tasks...&apos; from the &apos;Extras&apos; menu or press Ctrl+F to search the tasks of every day. The list shows every task whose title or description contains the words you type, as you type; letter case and accents do not matter, so &apos;cafe&apos; also finds &apos;Café&apos;.</source>
        <translation>اختر «ابحث عن مهام...» من قائمة «إضافات» أو اضغط Ctrl+F للبحث في مهام كل الأيام. تعرض القائمة، أثناء الكتابة، كل مهمة يحتوي عنوانها أو وصفها على الكلمات التي تكتبها؛ ولا يهم حجم الأحرف ولا علامات التشكيل، فالبحث عن «cafe» يجد «Café» أيضًا.</translation>
    </message>
    <message>
        <source>Double-click a task in the list, or select it and press Enter, to show it on the main screen on its own day.</source>
        <translation>انقر نقرًا مزدوجًا على مهمة في القائمة، أو حددها واضغط Enter، لعرضها في النافذة الرئيسية في يومها.</translation>
    </message>
    <message>
        <source>Using the Keyboard</source>
        <translation>استخدام لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a task, Space marks the selected task complete (or incomplete again), Delete deletes it, the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and the next day, Alt+Home goes to today.</source>
        <translation>يمكن فعل كل شيء في Chorewell دون فأرة. في النافذة الرئيسية: يضيف Ctrl+N مهمة، ويعلّم مفتاح المسافة (Space) المهمة المحددة كمكتملة (أو كغير مكتملة مجددًا)، ويحذفها Delete، ويفتح مفتاح القائمة أو Shift+F10 قائمتها، وينتقل Alt+Left وAlt+Right إلى اليوم السابق واليوم التالي، وينتقل Alt+Home إلى اليوم.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes this help window and the dialogs.</source>
        <translation>يتراجع Ctrl+Z، ويعيد Ctrl+Shift+Z أو Ctrl+Y، ويبحث Ctrl+F عن المهام، ويعرض F1 هذه المساعدة، ويفتح F10 القوائم، ويخفي Escape النافذة الرئيسية، وينهي Ctrl+Q البرنامج. كما يغلق Escape نافذة المساعدة هذه ومربعات الحوار.</translation>
    </message>
    <message>
        <source>Export and Import</source>
        <translation>التصدير والاستيراد</translation>
    </message>
    <message>
        <source>&apos;Export Tasks...&apos; in the &apos;Extras&apos; menu writes all of your tasks into an iCalendar file (.ics), which calendar and to-do programs can read. &apos;Import Tasks...&apos; reads such a file: tasks that came from Chorewell are updated, the others are added. An import is one step for Undo.</source>
        <translation>يكتب «صدّر المهام...» في قائمة «إضافات» كل مهامك في ملف iCalendar ‏(.ics) تستطيع برامج التقويم وقوائم المهام قراءته. ويقرأ «استورد المهام...» مثل هذا الملف: تُحدَّث المهام التي جاءت من Chorewell، وتُضاف المهام الأخرى. ويُعد الاستيراد خطوة واحدة للتراجع.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, iCloud and others). Choose &apos;Sync Settings...&apos; from the &apos;Extras&apos; menu and enter the server&apos;s address, your user name and your password; Chorewell finds your task lists there. The password is kept in your desktop&apos;s password store, never in a file.</source>
        <translation>يستطيع Chorewell مزامنة مهامك مع خادم CalDAV ‏(Nextcloud وRadicale وFastmail وiCloud وغيرها). اختر «إعدادات المزامنة...» من قائمة «إضافات» وأدخل عنوان الخادم واسم المستخدم وكلمة السر؛ فيجد Chorewell قوائم مهامك هناك. تُحفظ كلمة السر في مخزن كلمات السر لسطح مكتبك، ولا تُحفظ في ملف أبدًا.</translation>
    </message>
    <message>
        <source>Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few seconds after each change, and whenever you choose &apos;Sync Now&apos;.</source>
        <translation>بعد ذلك يزامن Chorewell بعد بدئه بقليل، وكل 15 دقيقة (أو كما تضبطه)، وبعد ثوانٍ قليلة من كل تغيير، وكلما اخترت «زامن الآن».</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>With &apos;Remind Me Of Due Tasks&apos; ticked in the &apos;Extras&apos; menu, Chorewell tells you once a day, through your desktop&apos;s notifications, which tasks are due and past due. The notification&apos;s &apos;Show Tasks&apos; button opens the main screen.</source>
        <translation>عندما يكون «ذكّرني بالمهام المستحقة» مفعّلًا في قائمة «إضافات»، يخبرك Chorewell مرة في اليوم، عبر إشعارات سطح مكتبك، بالمهام المستحقة والمتأخرة. ويفتح زر «اعرض المهام» في الإشعار النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>The Command Line</source>
        <translation>سطر الأوامر</translation>
    </message>
    <message>
        <source>From a terminal, the command Chorewell works on the same tasks: for example &apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;, &apos;Chorewell list&apos;, &apos;Chorewell done 12&apos;, &apos;Chorewell export tasks.ics&apos; and &apos;Chorewell sync&apos;. &apos;Chorewell --help&apos; lists every command, and &apos;man Chorewell&apos; explains them.</source>
        <translation>من الطرفية، يعمل الأمر Chorewell على المهام نفسها: مثلًا ‎&apos;Chorewell add &quot;Water the plants&quot; --due tomorrow&apos;‎ و‎&apos;Chorewell list&apos;‎ و‎&apos;Chorewell done 12&apos;‎ و‎&apos;Chorewell export tasks.ics&apos;‎ و‎&apos;Chorewell sync&apos;‎. يسرد ‎&apos;Chorewell --help&apos;‎ كل الأوامر، ويشرحها ‎&apos;man Chorewell&apos;‎.</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>استدعاء إجراء أو وسيط غير صالح</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Uninstaller</source>
        <extracomment>The description of the uninstaller&apos;s shortcut in the menu.</extracomment>
        <translation>أداة إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation>تعذّر على Chorewell تشغيل CWL: ‏%1/CWL مفقود أو ليس برنامجًا.</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation>تعذّر على Chorewell تشغيل CWL: %1</translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation>تعذّر على Chorewell تشغيل CWL ‏(%1): %2</translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation>انتهى CWL قبل أن يصبح جاهزًا (%1).%2</translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation>لا يستطيع Chorewell الوصول إلى CWL: لا يوجد ناقل جلسة D-Bus.
%1</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation>تعذّر على Chorewell الوصول إلى CWL.
%1: %2</translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation>تعذّر على Chorewell الوصول إلى CWL.
%1</translation>
    </message>
</context>
<context>
    <name>MainScreenAccessibility</name>
    <message>
        <source>Date</source>
        <extracomment>Screen readers&apos; name of the box that picks the day shown.</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&lt;&quot; button.</extracomment>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Screen readers&apos; name of the &quot;T&quot; button, which goes to today.</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>Screen readers&apos; name of the &quot;&gt;&quot; button.</extracomment>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Tasks</source>
        <extracomment>Screen readers&apos; name of the list of the day&apos;s tasks.</extracomment>
        <translation>المهام</translation>
    </message>
    <message>
        <source>The tasks due on the day shown</source>
        <translation>المهام المستحقة في اليوم المعروض</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s title box.</extracomment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Screen readers&apos; name of the selected task&apos;s description box.</extracomment>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Saves the title and description</source>
        <translation>يحفظ العنوان والوصف</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Show Tasks</source>
        <extracomment>A button of the reminder notification: shows the main window.</extracomment>
        <translation>اعرض المهام</translation>
    </message>
    <message>
        <source>Show Past Due</source>
        <extracomment>A button of the reminder notification: opens the list of overdue tasks.</extracomment>
        <translation>اعرض المتأخرة</translation>
    </message>
    <message>
        <source>Remind Me Of Due Tasks</source>
        <translation>ذكّرني بالمهام المستحقة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The reminder when tasks are due today and others are past due: &quot;3 tasks due today, 2 past due&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) due today</source>
        <translation>
            <numerusform>%n مهمة مستحقة اليوم</numerusform>
            <numerusform>مهمة واحدة مستحقة اليوم</numerusform>
            <numerusform>مهمتان مستحقتان اليوم</numerusform>
            <numerusform>%n مهام مستحقة اليوم</numerusform>
            <numerusform>%n مهمة مستحقة اليوم</numerusform>
            <numerusform>%n مهمة مستحقة اليوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past due</source>
        <extracomment>Follows &quot;%n task(s) due today&quot; in the reminder: the number of tasks past due.</extracomment>
        <translation>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) past due</source>
        <translation>
            <numerusform>%n مهمة متأخرة</numerusform>
            <numerusform>مهمة واحدة متأخرة</numerusform>
            <numerusform>مهمتان متأخرتان</numerusform>
            <numerusform>%n مهام متأخرة</numerusform>
            <numerusform>%n مهمة متأخرة</numerusform>
            <numerusform>%n مهمة متأخرة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the first Monday&quot;.</extracomment>
        <translation>الأول</translation>
    </message>
    <message>
        <source>second</source>
        <translation>الثاني</translation>
    </message>
    <message>
        <source>third</source>
        <translation>الثالث</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>الرابع</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between listed days</comment>
        <extracomment>Between the weekdays of a list, as in &quot;Monday, Tuesday and Friday&quot;.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of weekdays, as in &quot;Monday, Tuesday and Friday&quot;: %1 is all but the last, %2 the last.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>every weekday</source>
        <extracomment>Repeats Monday to Friday.</extracomment>
        <translation>كل يوم عمل</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>Which weekday of the month, as in &quot;every month on the last Friday&quot;.</extracomment>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how often (&quot;every 2 weeks&quot;), %2 the weekdays (&quot;Monday and Thursday&quot;).</extracomment>
        <translation>%1، أيام %2</translation>
    </message>
    <message>
        <source>%1 on the last day</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;).</extracomment>
        <translation>%1، في آخر يوم من الشهر</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <extracomment>%1 is how often (&quot;every 2 months&quot;), %2 the day of the month (1 to 31).</extracomment>
        <translation>%1، في اليوم %2 من الشهر</translation>
    </message>
    <message>
        <source>%1 on the %2 %3</source>
        <extracomment>%1 is how often (&quot;every month&quot;), %2 which one (&quot;first&quot;, ..., &quot;last&quot;), %3 the weekday (&quot;Friday&quot;).</extracomment>
        <translation>%1، يوم %3 من الأسبوع %2 في الشهر</translation>
    </message>
    <message>
        <source>%1 after it is done</source>
        <extracomment>%1 is how often, e.g. &quot;every 3 days&quot;: counted from when the task was done rather than from its due day.</extracomment>
        <translation>%1 بعد إنجازها</translation>
    </message>
    <message>
        <source>%1, until %2</source>
        <extracomment>%1 is the rule so far (&quot;every week on Monday&quot;), %2 the last day it repeats on.</extracomment>
        <translation>%1، حتى %2</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>كل يوم</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>كل %n يوم</numerusform>
            <numerusform>كل يوم</numerusform>
            <numerusform>كل يومين</numerusform>
            <numerusform>كل %n أيام</numerusform>
            <numerusform>كل %n يومًا</numerusform>
            <numerusform>كل %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message numerus="yes">
        <source>every %n weeks</source>
        <translation>
            <numerusform>كل %n أسبوع</numerusform>
            <numerusform>كل أسبوع</numerusform>
            <numerusform>كل أسبوعين</numerusform>
            <numerusform>كل %n أسابيع</numerusform>
            <numerusform>كل %n أسبوعًا</numerusform>
            <numerusform>كل %n أسبوع</numerusform>
        </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>كل شهر</translation>
    </message>
    <message numerus="yes">
        <source>every %n months</source>
        <translation>
            <numerusform>كل %n شهر</numerusform>
            <numerusform>كل شهر</numerusform>
            <numerusform>كل شهرين</numerusform>
            <numerusform>كل %n أشهر</numerusform>
            <numerusform>كل %n شهرًا</numerusform>
            <numerusform>كل %n شهر</numerusform>
        </translation>
    </message>
    <message>
        <source>every year</source>
        <translation>كل سنة</translation>
    </message>
    <message numerus="yes">
        <source>every %n years</source>
        <translation>
            <numerusform>كل %n سنة</numerusform>
            <numerusform>كل سنة</numerusform>
            <numerusform>كل سنتين</numerusform>
            <numerusform>كل %n سنوات</numerusform>
            <numerusform>كل %n سنةً</numerusform>
            <numerusform>كل %n سنة</numerusform>
        </translation>
    </message>
    <message>
        <source>, this time only</source>
        <extracomment>Ends the rule&apos;s words when it repeats only once more (&quot;every week, this time only&quot;).</extracomment>
        <translation>، هذه المرة فقط</translation>
    </message>
    <message numerus="yes">
        <source>, %n more times</source>
        <translation>
            <numerusform>، %n مرة أخرى</numerusform>
            <numerusform>، مرة واحدة أخرى</numerusform>
            <numerusform>، مرتين أخريين</numerusform>
            <numerusform>، %n مرات أخرى</numerusform>
            <numerusform>، %n مرةً أخرى</numerusform>
            <numerusform>، %n مرة أخرى</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>the secret service refused access</source>
        <translation>رفضت خدمة الأسرار الوصول</translation>
    </message>
    <message>
        <source>no secret service (org.freedesktop.secrets) is available on this desktop</source>
        <translation>لا تتوفر خدمة أسرار (org.freedesktop.secrets) على سطح المكتب هذا</translation>
    </message>
    <message>
        <source>the secret service could not be reached</source>
        <translation>تعذّر الوصول إلى خدمة الأسرار</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is why the password could not be kept or read, %2 the secret service&apos;s own words for it.</extracomment>
        <translation>%1 ‏(%2)</translation>
    </message>
    <message>
        <source>The password was not stored: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>لم تُحفظ كلمة السر: %1.</translation>
    </message>
    <message>
        <source>The password could not be read: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>تعذّرت قراءة كلمة السر: %1.</translation>
    </message>
    <message>
        <source>The password could not be removed: %1.</source>
        <extracomment>%1 is why, such as &quot;the secret service refused access&quot;.</extracomment>
        <translation>تعذّرت إزالة كلمة السر: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceRegistration</name>
    <message>
        <source>The program path cannot be registered: %1</source>
        <extracomment>%1 is the program file&apos;s path.</extracomment>
        <translation>تعذّر تسجيل مسار البرنامج: %1</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>تعذّر إنشاء مجلد %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupChecks</name>
    <message>
        <source>Invalid Installation Scenerio.

If you are attempting to perform this installation from a CD or other write-protected drive, please move the installation package to the root folder of the computer.  This is usually the C:\

If the package is already on the local drive, make sure your computer administrator has given you rights to create, edit, and delete files, as well as install programs and register .dll and .ocx files</source>
        <extracomment>&quot;Scenerio&quot; is spelt so in English on purpose; translate it as &quot;Scenario&quot;.</extracomment>
        <translation>سيناريو تثبيت غير صالح.

إذا كنت تحاول إجراء هذا التثبيت من قرص مضغوط أو من محرك آخر محمي من الكتابة، فانقل حزمة التثبيت إلى المجلد الجذر للحاسوب. وهو عادةً C:\

إذا كانت الحزمة على المحرك المحلي أصلًا، فتأكد من أن مدير الحاسوب منحك صلاحيات إنشاء الملفات وتحريرها وحذفها، وكذلك تثبيت البرامج وتسجيل ملفات ‎.dll و‎.ocx</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>مثبّت Vantrey</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>complete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>special</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: an open task marked to stand out.</extracomment>
        <translation>مميزة</translation>
    </message>
    <message>
        <source>incomplete</source>
        <extracomment>A task&apos;s state as a screen reader says it after the task&apos;s title: still open.</extracomment>
        <translation>غير مكتملة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A task as a screen reader reads it: %1 is its title, %2 its state (&quot;complete&quot;, &quot;special&quot;, &quot;incomplete&quot;).</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.</extracomment>
        <translation>%1، تتكرر %2</translation>
    </message>
</context>
<context>
    <name>StoreErrors</name>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>خطأ:
%1</translation>
    </message>
    <message>
        <source>The task database is not an SQLite database.</source>
        <translation>قاعدة بيانات المهام ليست قاعدة بيانات SQLite.</translation>
    </message>
    <message>
        <source>Overflow: the counter %1 has reached its largest value.</source>
        <extracomment>%1 is the counter&apos;s name in the task database (e.g. TASK_ID).</extracomment>
        <translation>فيض: بلغ العداد %1 أكبر قيمة له.</translation>
    </message>
    <message>
        <source>ERROR:
The due date is not a valid date.</source>
        <translation>خطأ:
تاريخ الاستحقاق ليس تاريخًا صالحًا.</translation>
    </message>
    <message>
        <source>Task %1 does not repeat.</source>
        <extracomment>%1 is the task&apos;s number.</extracomment>
        <translation>المهمة %1 لا تتكرر.</translation>
    </message>
    <message>
        <source>The due date is not a valid date.</source>
        <translation>تاريخ الاستحقاق ليس تاريخًا صالحًا.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 موجود مسبقًا.</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>تعذّر إنشاء %1: %2</translation>
    </message>
    <message>
        <source>Another program is writing to the task file; try again.</source>
        <translation>برنامج آخر يكتب في ملف المهام؛ حاول مجددًا.</translation>
    </message>
    <message>
        <source>The SQLite database driver is not installed.</source>
        <translation>مشغّل قاعدة بيانات SQLite غير مثبّت.</translation>
    </message>
    <message>
        <source>The task database %1 could not be opened: %2</source>
        <extracomment>%1 is the task database&apos;s file path, %2 the reason.</extracomment>
        <translation>تعذّر فتح قاعدة بيانات المهام %1: %2</translation>
    </message>
    <message>
        <source>The task database %1 cannot be opened again inside a transaction.</source>
        <translation>لا يمكن فتح قاعدة بيانات المهام %1 مجددًا داخل معاملة.</translation>
    </message>
</context>
<context>
    <name>SyncReports</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A sync&apos;s report: &quot;3 sent, 1 received, 0 conflicts&quot;.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>مُرسلة: %n</numerusform>
            <numerusform>مُرسلة: %n</numerusform>
            <numerusform>مُرسلة: %n</numerusform>
            <numerusform>مُرسلة: %n</numerusform>
            <numerusform>مُرسلة: %n</numerusform>
            <numerusform>مُرسلة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>مستلمة: %n</numerusform>
            <numerusform>مستلمة: %n</numerusform>
            <numerusform>مستلمة: %n</numerusform>
            <numerusform>مستلمة: %n</numerusform>
            <numerusform>مستلمة: %n</numerusform>
            <numerusform>مستلمة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>تعارضات: %n</numerusform>
            <numerusform>تعارضات: %n</numerusform>
            <numerusform>تعارضات: %n</numerusform>
            <numerusform>تعارضات: %n</numerusform>
            <numerusform>تعارضات: %n</numerusform>
            <numerusform>تعارضات: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The sync-state file %1 could not be opened: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>تعذّر فتح ملف حالة المزامنة %1: %2</translation>
    </message>
</context>
<context>
    <name>TaskSteps</name>
    <message>
        <source>Mark Complete</source>
        <translation>علّم كمكتملة</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>علّم كمميزة</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>علّم كعادية</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>علّم كغير مكتملة</translation>
    </message>
    <message>
        <source>ERROR:
%1</source>
        <extracomment>A message box; %1 is the database&apos;s own description of what failed.</extracomment>
        <translation>خطأ:
%1</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>تخطَّ هذه المرة</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>The name of the step that sets how a task repeats, as in &quot;Undo Repeat&quot;.</extracomment>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>احذف المهمة</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The name of the step that saves an edited title and description, as in &quot;Undo Update&quot;.</extracomment>
        <translation>تعديل المهمة</translation>
    </message>
    <message>
        <source>Add New Task</source>
        <translation>أضف مهمة جديدة</translation>
    </message>
    <message numerus="yes">
        <source>Procrastinate %n Day(s)</source>
        <extracomment>The undo step of moving a task %n days later.</extracomment>
        <translation>
            <numerusform>أجّل %n يوم</numerusform>
            <numerusform>أجّل يومًا واحدًا</numerusform>
            <numerusform>أجّل يومين</numerusform>
            <numerusform>أجّل %n أيام</numerusform>
            <numerusform>أجّل %n يومًا</numerusform>
            <numerusform>أجّل %n يوم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Chorewell is not installed in %1: there is no install log &quot;%2&quot; there. Nothing was removed.</source>
        <extracomment>%1 is the folder, %2 the install log&apos;s file name.</extracomment>
        <translation>Chorewell غير مثبّت في %1: لا يوجد هناك سجل التثبيت «%2». لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>The install log in %1 does not describe this folder, so it cannot be trusted. Nothing was removed.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>سجل التثبيت في %1 لا يصف هذا المجلد، لذا لا يمكن الوثوق به. لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>Delete the task database as well?

%1

It holds all your tasks. Answer No to keep it.</source>
        <extracomment>%1 is the task database&apos;s path. &quot;No&quot; is the button of that name.</extracomment>
        <translation>هل تريد حذف قاعدة بيانات المهام أيضًا؟

%1

فهي تحتوي على كل مهامك. أجب بـ«لا» للاحتفاظ بها.</translation>
    </message>
    <message>
        <source>Chorewell has been removed. Your task database was kept in %1; run the uninstaller there to remove it later.</source>
        <extracomment>%1 is the folder that keeps the task database.</extracomment>
        <translation>أُزيل Chorewell. احتُفظ بقاعدة بيانات مهامك في %1؛ شغّل أداة إلغاء التثبيت هناك لإزالتها لاحقًا.</translation>
    </message>
    <message>
        <source>Chorewell has been removed.</source>
        <translation>أُزيل Chorewell.</translation>
    </message>
    <message>
        <source>%1

These entries of the install log lie outside the installation and were left alone:
%2</source>
        <extracomment>%1 is the message above this one, %2 the entries of the install log, one a line.</extracomment>
        <translation>%1

تقع مُدخلات سجل التثبيت هذه خارج التثبيت وتُركت كما هي:
%2</translation>
    </message>
    <message>
        <source>Uninstall Chorewell</source>
        <translation>إلغاء تثبيت Chorewell</translation>
    </message>
    <message>
        <source>The uninstaller stopped: %1</source>
        <translation>توقفت أداة إلغاء التثبيت: %1</translation>
    </message>
</context>
<context>
    <name>caldav::DavClient</name>
    <message>
        <source>&quot;%1&quot; is not a server address.</source>
        <translation>«%1» ليس عنوان خادم.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>«%1» ليس عنوان http أو https.</translation>
    </message>
    <message>
        <source>Chorewell does not send your user name and password unencrypted to %1: use an https address, or accept plain http for this server in Sync Settings.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>لا يرسل Chorewell اسم المستخدم وكلمة السر دون تشفير إلى %1: استخدم عنوان https، أو اقبل http العادي لهذا الخادم في إعدادات المزامنة.</translation>
    </message>
    <message>
        <source>Chorewell did not send %1 %2: its %3 header held a line break.</source>
        <extracomment>%1 is the HTTP method (PUT, REPORT...), %2 the path on the server, %3 the name of an HTTP header.</extracomment>
        <translation>لم يرسل Chorewell ‏%1 %2: احتوت ترويسته %3 على فاصل أسطر.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2 MiB, the most Chorewell reads.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a number of mebibytes.</extracomment>
        <translation>أرسل %1 ردًا أكبر من %2 ميبيبايت، وهو أقصى ما يقرؤه Chorewell.</translation>
    </message>
    <message>
        <source>%1 did not finish answering within %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;10 minutes&quot;.</extracomment>
        <translation>لم يُنهِ %1 الرد خلال %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2), so Chorewell did not connect to it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 the reason the certificate was not accepted.</extracomment>
        <translation>شهادة %1 غير موثوقة (%2)، لذا لم يتصل Chorewell به.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>لم يرد %1 في الوقت المحدد.</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <extracomment>%1 is the server&apos;s host name, %2 the network&apos;s reason.</extracomment>
        <translation>تعذّر الوصول إلى %1: %2</translation>
    </message>
    <message>
        <source>The user name or password was refused by %1.</source>
        <translation>رفض %1 اسم المستخدم أو كلمة السر.</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403 Forbidden): the user name or password was refused for it.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;403 Forbidden&quot; is the HTTP status.</extracomment>
        <translation>رفض %1 الوصول إلى %2 ‏(403 Forbidden): رُفض اسم المستخدم أو كلمة السر له.</translation>
    </message>
    <message>
        <source>%1 failed (%2) on %3 %4; try again later.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;503 Service Unavailable&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>فشل %1 ‏(%2) في %3 %4؛ حاول لاحقًا.</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3 %4.</source>
        <extracomment>%1 is the server&apos;s host name, %2 an HTTP status (&quot;404 Not Found&quot;), %3 the HTTP method, %4 a path on the server.</extracomment>
        <translation>ردّ %1 بـ %2 على %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتين</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>caldav::Discovery</name>
    <message>
        <source>The search for task lists was started again.</source>
        <translation>بدأ البحث عن قوائم المهام من جديد.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>أرسل %1 ردًا تعذّرت قراءته (%2).</translation>
    </message>
    <message>
        <source>%1 has no task lists for this user.</source>
        <translation>لا توجد في %1 قوائم مهام لهذا المستخدم.</translation>
    </message>
    <message>
        <source>%1 sent no properties for %2.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a path on it. &quot;Properties&quot; are WebDAV properties.</extracomment>
        <translation>لم يرسل %1 أي خصائص لـ %2.</translation>
    </message>
    <message>
        <source>No calendar server for tasks was found at %1.</source>
        <extracomment>%1 is the address the user gave.</extracomment>
        <translation>لم يُعثر على خادم تقويم للمهام في %1.</translation>
    </message>
</context>
<context>
    <name>caldav::SyncEngine</name>
    <message>
        <source>The sync with %1 took longer than %2 and was stopped; the next sync goes on from where it ended.</source>
        <extracomment>%1 is the server&apos;s host name, %2 a time such as &quot;30 minutes&quot;.</extracomment>
        <translation>استغرقت المزامنة مع %1 أكثر من %2 فأُوقفت؛ وستتابع المزامنة التالية من حيث انتهت.</translation>
    </message>
    <message>
        <source>Sync is not set up: choose a server and a task list first.</source>
        <translation>المزامنة غير مُعدّة: اختر خادمًا وقائمة مهام أولًا.</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (%2).</source>
        <extracomment>%1 is the server&apos;s host name, %2 what was wrong in its answer.</extracomment>
        <translation>أرسل %1 ردًا تعذّرت قراءته (%2).</translation>
    </message>
    <message>
        <source>%1 sent an answer that could not be read (no sync token).</source>
        <extracomment>%1 is the server&apos;s host name. &quot;sync token&quot; is the WebDAV term.</extracomment>
        <translation>أرسل %1 ردًا تعذّرت قراءته (لا يوجد رمز مزامنة).</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: its ETag is not an entity tag.</source>
        <translation>تعذّرت قراءة المهمة %1 على %2: وسم ETag الخاص بها ليس وسم كيان.</translation>
    </message>
    <message>
        <source>The task %1 on %2 could not be read: %3</source>
        <extracomment>%1 is the task&apos;s path on the server, %2 the server&apos;s host name, %3 what is wrong in it.</extracomment>
        <translation>تعذّرت قراءة المهمة %1 على %2: %3</translation>
    </message>
    <message>
        <source>%1 (conflict)</source>
        <extracomment>The title of the task kept as a copy when it was changed both here and on the server; %1 is its title. It is written into the task file and goes to the server.</extracomment>
        <translation>%1 ‏(تعارض)</translation>
    </message>
    <message>
        <source>%1 kept refusing changes to tasks that changed there meanwhile; the next sync tries again.</source>
        <extracomment>%1 is the server&apos;s host name.</extracomment>
        <translation>ظل %1 يرفض التغييرات على مهام تغيّرت هناك في الأثناء؛ وستحاول المزامنة التالية مجددًا.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتين</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 no longer has %2 of the %n synced tasks. Chorewell deleted none of them here, in case the server lost them or the task list is the wrong one: to delete them, allow it in Sync Settings (or run &quot;Chorewell sync --allow-mass-delete&quot;).</source>
        <translation>
            <numerusform>لم يعد %1 يحتوي على %2 من أصل %n مهمة مُزامنة. لم يحذف Chorewell أيًّا منها هنا، تحسّبًا لأن يكون الخادم قد فقدها أو أن تكون قائمة المهام غير الصحيحة: لحذفها، اسمح بذلك في إعدادات المزامنة (أو شغّل &quot;Chorewell sync --allow-mass-delete&quot;).</numerusform>
            <numerusform>لم يعد %1 يحتوي على %2 من أصل مهمة مُزامنة واحدة. لم يحذف Chorewell أيًّا منها هنا، تحسّبًا لأن يكون الخادم قد فقدها أو أن تكون قائمة المهام غير الصحيحة: لحذفها، اسمح بذلك في إعدادات المزامنة (أو شغّل &quot;Chorewell sync --allow-mass-delete&quot;).</numerusform>
            <numerusform>لم يعد %1 يحتوي على %2 من أصل مهمتين مُزامنتين. لم يحذف Chorewell أيًّا منها هنا، تحسّبًا لأن يكون الخادم قد فقدها أو أن تكون قائمة المهام غير الصحيحة: لحذفها، اسمح بذلك في إعدادات المزامنة (أو شغّل &quot;Chorewell sync --allow-mass-delete&quot;).</numerusform>
            <numerusform>لم يعد %1 يحتوي على %2 من أصل %n مهام مُزامنة. لم يحذف Chorewell أيًّا منها هنا، تحسّبًا لأن يكون الخادم قد فقدها أو أن تكون قائمة المهام غير الصحيحة: لحذفها، اسمح بذلك في إعدادات المزامنة (أو شغّل &quot;Chorewell sync --allow-mass-delete&quot;).</numerusform>
            <numerusform>لم يعد %1 يحتوي على %2 من أصل %n مهمة مُزامنة. لم يحذف Chorewell أيًّا منها هنا، تحسّبًا لأن يكون الخادم قد فقدها أو أن تكون قائمة المهام غير الصحيحة: لحذفها، اسمح بذلك في إعدادات المزامنة (أو شغّل &quot;Chorewell sync --allow-mass-delete&quot;).</numerusform>
            <numerusform>لم يعد %1 يحتوي على %2 من أصل %n مهمة مُزامنة. لم يحذف Chorewell أيًّا منها هنا، تحسّبًا لأن يكون الخادم قد فقدها أو أن تكون قائمة المهام غير الصحيحة: لحذفها، اسمح بذلك في إعدادات المزامنة (أو شغّل &quot;Chorewell sync --allow-mass-delete&quot;).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>clsChorewell</name>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <extracomment>%1 is the session bus&apos;s own description of the failure.</extracomment>
        <translation>تعذّر على Chorewell الوصول إلى CWL.
%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
</context>
<context>
    <name>find::FindResultsModel</name>
    <message>
        <source>not late</source>
        <extracomment>What a screen reader says in the days-late column for a task that is not overdue.</extracomment>
        <translation>غير متأخرة</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>Column heading of the found tasks: how many days each task is overdue.</extracomment>
        <translation>أيام التأخير</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column heading of the found tasks.</extracomment>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>find::frmFind</name>
    <message>
        <source>Find Tasks</source>
        <translation>البحث عن المهام</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>ابحث:</translation>
    </message>
    <message>
        <source>Words in a title or description</source>
        <translation>كلمات في العنوان أو الوصف</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Screen readers&apos; name of the box where the words to find are typed.</extracomment>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Screen readers&apos; name of the button that empties the find box.</extracomment>
        <translation>امسح</translation>
    </message>
    <message>
        <source>Tasks found</source>
        <translation>المهام التي عُثر عليها</translation>
    </message>
    <message>
        <source>No tasks found</source>
        <translation>لم يُعثر على أي مهام</translation>
    </message>
    <message numerus="yes">
        <source>%n task(s) found</source>
        <translation>
            <numerusform>عُثر على %n مهمة</numerusform>
            <numerusform>عُثر على مهمة واحدة</numerusform>
            <numerusform>عُثر على مهمتين</numerusform>
            <numerusform>عُثر على %n مهام</numerusform>
            <numerusform>عُثر على %n مهمة</numerusform>
            <numerusform>عُثر على %n مهمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This desktop has no notification area: &quot;Hide&quot; puts this window into the task bar, Chorewell keeps running in the background, and starting Chorewell again brings it back.</source>
        <translation>لا توجد منطقة إشعارات في سطح المكتب هذا: يضع «أخفِ» هذه النافذة في شريط المهام، ويستمر Chorewell في العمل في الخلفية، ويعيدها تشغيل Chorewell مجددًا.</translation>
    </message>
    <message>
        <source>The task database %1 can only be read: new tasks and changes to tasks cannot be saved.</source>
        <extracomment>%1 is the task database&apos;s file path.</extracomment>
        <translation>قاعدة بيانات المهام %1 للقراءة فقط: لا يمكن حفظ المهام الجديدة ولا التغييرات على المهام.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Label of the box that picks the day shown.</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <extracomment>The button that goes to the day before the one shown (its text is &quot;&lt;&quot;).</extracomment>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>One letter on a small square button that goes to today: the first letter of &quot;Today&quot;.</extracomment>
        <translation>ي</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Next Day</source>
        <extracomment>The button that goes to the day after the one shown (its text is &quot;&gt;&quot;).</extracomment>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Add New</source>
        <extracomment>Button: adds a new task.
----------
Pop-up menu item: adds a new task.</extracomment>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Past Due</source>
        <extracomment>Button that opens the list of overdue tasks (its text becomes &quot;N Past Due&quot; once counted).</extracomment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Frame around the selected task&apos;s title and description.</extracomment>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above a task&apos;s description box.</extracomment>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Repeats</source>
        <extracomment>Screen readers&apos; name of the line that says how the selected task repeats.</extracomment>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Button: saves the edited title and description of the selected task.</extracomment>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Menu bar.</extracomment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Add New Task...</source>
        <translation>أضف مهمة...</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Menu item: hides the main window (Chorewell keeps running).</extracomment>
        <translation>أخفِ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>أنهِ</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu bar.</extracomment>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>Menu bar: the menu of further commands (help, auto-start, about, find, sync...).</extracomment>
        <translation>إضافات</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>اعرض المساعدة</translation>
    </message>
    <message>
        <source>Auto-Start Options</source>
        <translation>خيارات البدء التلقائي</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: opens the About window.</extracomment>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>New Task PopUp</source>
        <extracomment>Title of the pop-up menu of the empty task list (seldom shown; read by screen readers).</extracomment>
        <translation>قائمة المهمة الجديدة</translation>
    </message>
    <message>
        <source>Menus</source>
        <extracomment>A keyboard command (F10) that opens the menu bar; not in any menu.</extracomment>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>الرجاء إدخال عنوان</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>تتكرر %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Past Due</source>
        <extracomment>The button that opens the list of overdue tasks; %n is how many there are.</extracomment>
        <translation>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
            <numerusform>متأخرة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like Chorewell to start automatically when Windows starts?</source>
        <extracomment>Asked before turning on (Yes) or off (No) Chorewell&apos;s start when the user logs on to the desktop.</extracomment>
        <translation>هل تريد أن يبدأ Chorewell تلقائيًا عند الولوج إلى سطح المكتب؟</translation>
    </message>
    <message>
        <source>Auto-Start Enabled</source>
        <translation>البدء التلقائي مفعّل</translation>
    </message>
    <message>
        <source>Auto-Start Disabled</source>
        <translation>البدء التلقائي معطّل</translation>
    </message>
</context>
<context>
    <name>frmNewDueDate</name>
    <message>
        <source>New Due Date</source>
        <translation>تاريخ استحقاق جديد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>تاريخ غير صالح</translation>
    </message>
</context>
<context>
    <name>frmNewTask</name>
    <message>
        <source>New Task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Due:</source>
        <translation>الاستحقاق:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Label above the new task&apos;s description box.</extracomment>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Mark As Special</source>
        <translation>علّم كمميزة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>تاريخ غير صالح</translation>
    </message>
    <message>
        <source>Please Enter A Title</source>
        <translation>الرجاء إدخال عنوان</translation>
    </message>
</context>
<context>
    <name>frmPastDue</name>
    <message>
        <source>INCOMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: still open.</extracomment>
        <translation>غير مكتملة</translation>
    </message>
    <message>
        <source>SPECIAL</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: an open task marked to stand out.</extracomment>
        <translation>مميزة</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <comment>task status</comment>
        <extracomment>A task&apos;s status in the past-due list: done.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>Past Due Tasks</source>
        <translation>المهام المتأخرة</translation>
    </message>
    <message>
        <source>Due Date</source>
        <extracomment>Column headings of the past-due list.</extracomment>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Days Late</source>
        <translation>أيام التأخير</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Repeats %1</source>
        <extracomment>%1 says how the task repeats, e.g. &quot;every 2 weeks on Monday&quot;.</extracomment>
        <translation>تتكرر %1</translation>
    </message>
    <message>
        <source>%1, repeats %2</source>
        <extracomment>A repeating task as a screen reader reads it: %1 is its title, %2 how it repeats.</extracomment>
        <translation>%1، تتكرر %2</translation>
    </message>
</context>
<context>
    <name>frmSysTray</name>
    <message>
        <source>Tray PopUp</source>
        <extracomment>Title of the notification-area icon&apos;s menu (seldom shown; read by screen readers).</extracomment>
        <translation>قائمة منطقة الإشعارات</translation>
    </message>
    <message>
        <source>Hide Tasks</source>
        <translation>أخفِ المهام</translation>
    </message>
    <message>
        <source>Show Tasks</source>
        <translation>اعرض المهام</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>أنهِ</translation>
    </message>
</context>
<context>
    <name>help::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>عن البرنامج...</translation>
    </message>
    <message>
        <source>Program Title:</source>
        <translation>اسم البرنامج:</translation>
    </message>
    <message>
        <source>Virtual Version:</source>
        <extracomment>The program&apos;s version as its users know it (&quot;1.0&quot;).</extracomment>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Hard Version:</source>
        <extracomment>The build&apos;s exact version number.</extracomment>
        <translation>رقم البناء:</translation>
    </message>
    <message>
        <source>Vantrey Website:</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>موقع Vantrey:</translation>
    </message>
    <message>
        <source>Questions, Comments, Tech Support:</source>
        <translation>الأسئلة والتعليقات والدعم الفني:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>About %1...</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>عن %1...</translation>
    </message>
</context>
<context>
    <name>help::frmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Help Topic:</source>
        <translation>موضوع المساعدة:</translation>
    </message>
</context>
<context>
    <name>setup::CheckWindowCaption</name>
    <message>
        <source>Only the data-access test that Setup started may set the check window&apos;s caption.</source>
        <translation>لا يحق تعيين عنوان نافذة الفحص إلا لاختبار الوصول إلى البيانات الذي بدأه برنامج الإعداد.</translation>
    </message>
    <message>
        <source>ADO Test: SUCCESS</source>
        <translation>اختبار ADO: نجح</translation>
    </message>
</context>
<context>
    <name>setup::frmBrowseFolders</name>
    <message>
        <source>Locate Folder</source>
        <translation>حدّد موقع المجلد</translation>
    </message>
    <message>
        <source>Install Folder</source>
        <translation>مجلد التثبيت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>اقبل</translation>
    </message>
    <message>
        <source>Accept Folder</source>
        <translation>اقبل المجلد</translation>
    </message>
    <message>
        <source>PopUp</source>
        <extracomment>The title of the folder list&apos;s pop-up menu (screen readers name the menu by it).</extracomment>
        <translation>قائمة المجلدات</translation>
    </message>
</context>
<context>
    <name>setup::frmFirst</name>
    <message>
        <source>Install Powered By Vantrey Software</source>
        <extracomment>Vantrey Software is the maker&apos;s name.</extracomment>
        <translation>تثبيت مدعوم من Vantrey Software</translation>
    </message>
    <message>
        <source>This wizzard will guide you through the installation.</source>
        <extracomment>&quot;wizzard&quot; is spelt so in English on purpose; translate it as &quot;wizard&quot;.</extracomment>
        <translation>سيرشدك هذا المعالج خلال التثبيت.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>تابع &gt;</translation>
    </message>
    <message>
        <source>You are about to install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>أنت على وشك تثبيت %1</translation>
    </message>
    <message>
        <source>Unable to register required file.
(%1)</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>تعذّر تسجيل ملف مطلوب.
(%1)</translation>
    </message>
    <message>
        <source>Setup could not check this computer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>تعذّر على برنامج الإعداد فحص هذا الحاسوب: %1</translation>
    </message>
</context>
<context>
    <name>setup::frmLicense</name>
    <message>
        <source>End-User License</source>
        <translation>ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>Please read the License Agreement before continuing...</source>
        <translation>الرجاء قراءة اتفاقية الترخيص قبل المتابعة...</translation>
    </message>
    <message>
        <source>I have read and accept all parts of the license agreement.</source>
        <translation>قرأت كل أجزاء اتفاقية الترخيص وأقبلها.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>تابع &gt;</translation>
    </message>
    <message>
        <source>LICENSE ACCEPTANCE.</source>
        <translation>قبول الترخيص.</translation>
    </message>
    <message>
        <source>BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.</source>
        <translation>بمتابعة هذا التثبيت، أو بتثبيت البرنامج أو نسخه أو استخدامه بأي طريقة أخرى، فإنك توافق على الالتزام بكل شروط هذا الترخيص. إذا لم توافق عليها، فألغِ التثبيت الآن ولا تستخدم البرنامج.</translation>
    </message>
    <message>
        <source>You may install and use one copy of the software on one computer. The following restrictions apply to every copy:</source>
        <translation>يجوز لك تثبيت نسخة واحدة من البرنامج واستخدامها على حاسوب واحد. وتنطبق القيود التالية على كل نسخة:</translation>
    </message>
    <message>
        <source>YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE LAW THAT APPLIES EXPRESSLY PERMITS IT.</source>
        <translation>لا يجوز لك إجراء هندسة عكسية للبرنامج أو فك ترجمته أو تفكيكه، إلا حيث يسمح بذلك صراحةً القانون المعمول به.</translation>
    </message>
    <message>
        <source>YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM IT.</source>
        <translation>لا يجوز لك تعديل البرنامج أو تأجيره أو إيجاره أو إعارته، ولا إنشاء أعمال مشتقة منه.</translation>
    </message>
    <message>
        <source>LICENSE TERMS</source>
        <translation>شروط الترخيص</translation>
    </message>
    <message>
        <source>These License Terms govern your Use of %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>تحكم شروط الترخيص هذه استخدامك لـ %1</translation>
    </message>
    <message>
        <source>2. License Grant.</source>
        <translation>2. منح الترخيص.</translation>
    </message>
    <message>
        <source>%1 grants you a non-exclusive, non-transferable license to use one copy of the software on one computer. &quot;Use&quot; means storing, loading, installing and running the software.</source>
        <translation>تمنحك %1 ترخيصًا غير حصري وغير قابل للنقل لاستخدام نسخة واحدة من البرنامج على حاسوب واحد. ويعني &quot;الاستخدام&quot; تخزين البرنامج وتحميله وتثبيته وتشغيله.</translation>
    </message>
    <message>
        <source>3. Ownership.</source>
        <translation>3. الملكية.</translation>
    </message>
    <message>
        <source>The software is owned and copyrighted by %1. Your license confers no title or ownership in the software and is not a sale of any rights in it.</source>
        <translation>البرنامج مملوك لـ %1 ومحمي بحقوق النشر الخاصة بها. ولا يمنحك ترخيصك أي حق ملكية في البرنامج، وليس بيعًا لأي حقوق فيه.</translation>
    </message>
    <message>
        <source>4. Copies and Adaptations.</source>
        <translation>4. النسخ والتعديلات.</translation>
    </message>
    <message>
        <source>You may make one copy of the software for archival purposes only. Every copy must carry the copyright notices of %1. You may not otherwise copy or adapt the software.</source>
        <translation>يجوز لك عمل نسخة واحدة من البرنامج لأغراض الأرشفة فقط. ويجب أن تحمل كل نسخة إشعارات حقوق النشر الخاصة بـ %1. ولا يجوز لك نسخ البرنامج أو تعديله بأي طريقة أخرى.</translation>
    </message>
    <message>
        <source>5. No Disassembly.</source>
        <translation>5. حظر التفكيك.</translation>
    </message>
    <message>
        <source>You may not disassemble or decompile the software without the prior written consent of %1.</source>
        <translation>لا يجوز لك تفكيك البرنامج أو فك ترجمته دون موافقة كتابية مسبقة من %1.</translation>
    </message>
    <message>
        <source>6. Transfer.</source>
        <translation>6. النقل.</translation>
    </message>
    <message>
        <source>Your license ends when you transfer the software. You may transfer it only together with these terms, after which you keep no copy, and only with the written consent of %1.</source>
        <translation>ينتهي ترخيصك عندما تنقل البرنامج. ولا يجوز لك نقله إلا مع هذه الشروط، ولا تحتفظ بعدها بأي نسخة، وبموافقة كتابية من %1 فقط.</translation>
    </message>
    <message>
        <source>7. Termination.</source>
        <translation>7. الإنهاء.</translation>
    </message>
    <message>
        <source>%1 may end this license when you fail to keep any of its terms. When it ends, you must destroy the software together with every copy of it.</source>
        <translation>يجوز لـ %1 إنهاء هذا الترخيص إذا أخللت بأي من شروطه. وعند انتهائه، يجب عليك إتلاف البرنامج مع كل نسخه.</translation>
    </message>
    <message>
        <source>8. Export Requirements.</source>
        <translation>8. متطلبات التصدير.</translation>
    </message>
    <message>
        <source>You may not export or re-export the software or any copy of it in breach of the export laws and rules that apply to it.</source>
        <translation>لا يجوز لك تصدير البرنامج أو أي نسخة منه أو إعادة تصديرهما بما يخالف قوانين التصدير وقواعده المنطبقة عليه.</translation>
    </message>
</context>
<context>
    <name>setup::frmMessage</name>
    <message>
        <source>Complete...</source>
        <extracomment>The title of the window that says the installation is complete.</extracomment>
        <translation>اكتمل...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>اكتمل التثبيت</translation>
    </message>
</context>
<context>
    <name>setup::frmPromptADO</name>
    <message>
        <source>Installation</source>
        <translation>التثبيت</translation>
    </message>
    <message>
        <source>Required Component Missing</source>
        <translation>مكوّن مطلوب مفقود</translation>
    </message>
    <message>
        <source>In order for this program to function correctly, your computer must have Microsoft MDAC 2.5 or higher installed.  This is a free component available from Microsoft.  Broadband users can usually download the required file in under 2 minutes. Dial-Up connections may take as long as 20 minutes.</source>
        <translation>لكي يعمل هذا البرنامج بشكل صحيح، يجب أن يكون Microsoft MDAC 2.5 أو أحدث مثبّتًا على حاسوبك. وهو مكوّن مجاني متاح من Microsoft. يستطيع مستخدمو النطاق العريض عادةً تنزيل الملف المطلوب في أقل من دقيقتين. وقد تستغرق اتصالات الطلب الهاتفي ما يصل إلى 20 دقيقة.</translation>
    </message>
    <message>
        <source>Please Make A Selection</source>
        <translation>الرجاء الاختيار</translation>
    </message>
    <message>
        <source>Install MDAC 2.5   (Recommended)</source>
        <translation>ثبّت MDAC 2.5   (مستحسن)</translation>
    </message>
    <message>
        <source>Continue the installation without MDAC, and install MDAC manually later</source>
        <translation>تابع التثبيت دون MDAC، وثبّت MDAC يدويًا لاحقًا</translation>
    </message>
    <message>
        <source>Abort the installation</source>
        <translation>أجهض التثبيت</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the entire installation?</source>
        <translation>هل أنت متأكد من أنك تريد إجهاض التثبيت كله؟</translation>
    </message>
    <message>
        <source>Skipping the MDAC installation is not recommended.  This program may not function correctly. 

Are you sure you want to skip the MDAC installation?</source>
        <translation>لا يُستحسن تخطّي تثبيت MDAC. فقد لا يعمل هذا البرنامج بشكل صحيح. 

هل أنت متأكد من أنك تريد تخطّي تثبيت MDAC؟</translation>
    </message>
    <message>
        <source>PLEASE NOTE:
You will need to restart the %1 installation after MDAC has been installed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>ملاحظة:
سيلزمك إعادة بدء تثبيت %1 بعد تثبيت MDAC.</translation>
    </message>
</context>
<context>
    <name>setup::frmSecond</name>
    <message>
        <source>Installation Folder</source>
        <translation>مجلد التثبيت</translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>أضف إلى قائمة ابدأ</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>كل المستخدمين</translation>
    </message>
    <message>
        <source>This User Only</source>
        <translation>هذا المستخدم فقط</translation>
    </message>
    <message>
        <source>Do not add to the Start Menu</source>
        <translation>لا تُضِف إلى قائمة ابدأ</translation>
    </message>
    <message>
        <source>Create Desktop Icon</source>
        <translation>أنشئ أيقونة على سطح المكتب</translation>
    </message>
    <message>
        <source>Do not add a Desktop Icon</source>
        <translation>لا تُضِف أيقونة على سطح المكتب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>تابع &gt;</translation>
    </message>
    <message>
        <source>Please select an Installation Folder</source>
        <translation>الرجاء اختيار مجلد التثبيت</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>تعذّر إنشاء المجلد %1.
الرجاء اختيار مجلد آخر</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.
Please select another folder</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>لا يمكن الكتابة في المجلد %1.
الرجاء اختيار مجلد آخر</translation>
    </message>
</context>
<context>
    <name>setup::frmTestADO</name>
    <message>
        <source>ADO Test</source>
        <extracomment>The title of the window that checks the data-access components (ADO).</extracomment>
        <translation>اختبار ADO</translation>
    </message>
    <message>
        <source>Checking For ADO Components...</source>
        <translation>يجري التحقق من مكونات ADO...</translation>
    </message>
</context>
<context>
    <name>setup::frmThird</name>
    <message>
        <source>Vantrey Installer</source>
        <extracomment>Vantrey is the maker&apos;s name.</extracomment>
        <translation>مثبّت Vantrey</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Initalizing...</source>
        <extracomment>&quot;Initalizing&quot; is spelt so in English on purpose; translate it as &quot;Initializing&quot;.</extracomment>
        <translation>يجري التهيئة...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>يجري إنشاء المجلدات...</translation>
    </message>
    <message>
        <source>Regestering Dlls...</source>
        <extracomment>&quot;Regestering&quot; is spelt so in English on purpose; translate it as &quot;Registering&quot;.</extracomment>
        <translation>يجري تسجيل ملفات DLL...</translation>
    </message>
    <message>
        <source>Copying Files...</source>
        <translation>يجري نسخ الملفات...</translation>
    </message>
    <message>
        <source>Verifying Files...</source>
        <translation>يجري التحقق من الملفات...</translation>
    </message>
    <message>
        <source>Creating Icons...</source>
        <extracomment>The shortcuts in the menu and on the desktop.</extracomment>
        <translation>يجري إنشاء الأيقونات...</translation>
    </message>
    <message>
        <source>Wiriting Install Log...</source>
        <extracomment>&quot;Wiriting&quot; is spelt so in English on purpose; translate it as &quot;Writing&quot;.</extracomment>
        <translation>يجري كتابة سجل التثبيت...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>يجري التنظيف...</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>اكتمل التثبيت</translation>
    </message>
    <message>
        <source>Setup stopped at &quot;%1&quot;: this could not be put in place:

%2

Chorewell is not installed completely and was not started.</source>
        <extracomment>%1 is the step (such as &quot;Copying Files...&quot;), %2 the files or reasons, one a line.</extracomment>
        <translation>توقف الإعداد عند «%1»: تعذّر وضع ما يلي في مكانه:

%2

لم يُثبَّت Chorewell بالكامل ولم يُشغَّل.</translation>
    </message>
</context>
<context>
    <name>syncrun::SyncRun</name>
    <message>
        <source>Sync is not set up: choose a server and a task list in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup URL USER&quot;.</source>
        <translation>المزامنة غير مُعدّة: اختر خادمًا وقائمة مهام في «إضافات &gt; إعدادات المزامنة...»، أو شغّل &quot;Chorewell sync --setup URL USER&quot;.</translation>
    </message>
    <message>
        <source>Another sync of this task file is running; this one was skipped.</source>
        <translation>تجري مزامنة أخرى لملف المهام هذا؛ وتُخطّيت هذه المزامنة.</translation>
    </message>
    <message>
        <source>No password for %1 is stored in the secret service: enter it in Extras &gt; Sync Settings..., or run &quot;Chorewell sync --setup&quot; again.</source>
        <extracomment>%1 is the user name on the server.</extracomment>
        <translation>لا توجد كلمة سر لـ %1 مخزّنة في خدمة الأسرار: أدخلها في «إضافات &gt; إعدادات المزامنة...»، أو شغّل &quot;Chorewell sync --setup&quot; مجددًا.</translation>
    </message>
</context>
<context>
    <name>syncsettings::frmSyncSettings</name>
    <message>
        <source>Sync Settings</source>
        <translation>إعدادات المزامنة</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة السر</translation>
    </message>
    <message>
        <source>Find Task Lists</source>
        <translation>ابحث عن قوائم المهام</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>قائمة المهام</translation>
    </message>
    <message>
        <source>only by hand</source>
        <extracomment>Shown in the &quot;Sync every&quot; box instead of 0 minutes: CWL never syncs by itself.</extracomment>
        <translation>يدويًا فقط</translation>
    </message>
    <message>
        <source>Sync every</source>
        <translation>زامن كل</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>آخر مزامنة</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Accessible name of the line that says what the window is doing or what went wrong.</extracomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;عنوان الخادم:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ا&amp;سم المستخدم:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;كلمة السر:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;قائمة المهام:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>&amp;زامن كل:</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>آخر مزامنة:</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>تجري المزامنة...</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>The time of the last sync when there has been none.</extracomment>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 what it did (&quot;3 sent, 1 received, 0 conflicts&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <extracomment>%1 is the date and time of the last sync, %2 the reason it failed.</extracomment>
        <translation>%1: فشلت: %2</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://dav.example.org/.</source>
        <translation>أدخل عنوان الخادم، مثل https://dav.example.org/‎.</translation>
    </message>
    <message>
        <source>Enter the user name and password in their own boxes, not in the address.</source>
        <translation>أدخل اسم المستخدم وكلمة السر في حقليهما، لا في العنوان.</translation>
    </message>
    <message>
        <source>%1 is a plain http address: your user name, password and tasks would cross the network unencrypted, where others can read them. Use it anyway?</source>
        <extracomment>%1 is the server&apos;s address.</extracomment>
        <translation>%1 عنوان http عادي: سيعبر اسم المستخدم وكلمة السر والمهام الشبكة دون تشفير، حيث يمكن للآخرين قراءتها. هل تريد استخدامه على أي حال؟</translation>
    </message>
    <message>
        <source>Use an https address to sync safely.</source>
        <translation>استخدم عنوان https للمزامنة بأمان.</translation>
    </message>
    <message>
        <source>Enter the user name and the password first.</source>
        <translation>أدخل اسم المستخدم وكلمة السر أولًا.</translation>
    </message>
    <message>
        <source>Looking for task lists...</source>
        <translation>يجري البحث عن قوائم المهام...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A task list in the list to choose from: %1 is its name, %2 its address.</extracomment>
        <translation>%1 ‏(%2)</translation>
    </message>
    <message>
        <source>The server holds no task lists for this user.</source>
        <translation>لا توجد على الخادم قوائم مهام لهذا المستخدم.</translation>
    </message>
    <message>
        <source>One task list found.</source>
        <translation>عُثر على قائمة مهام واحدة.</translation>
    </message>
    <message>
        <source>Find the task lists and choose one first.</source>
        <translation>ابحث عن قوائم المهام واختر واحدة منها أولًا.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>يجري الحفظ...</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <extracomment>%1 says why the secret service could not keep the password.</extracomment>
        <translation>%1 لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>حُفظ.</translation>
    </message>
    <message>
        <source>Sync Settings...</source>
        <translation>إعدادات المزامنة...</translation>
    </message>
    <message>
        <source> minutes</source>
        <extracomment>After the number of minutes in the &quot;Sync every&quot; box.</extracomment>
        <translation> دقيقة</translation>
    </message>
    <message numerus="yes">
        <source>%n task lists found: choose the one to sync with.</source>
        <translation>
            <numerusform>عُثر على %n قائمة مهام: اختر القائمة المراد المزامنة معها.</numerusform>
            <numerusform>عُثر على قائمة مهام واحدة: اختر القائمة المراد المزامنة معها.</numerusform>
            <numerusform>عُثر على قائمتَي مهام: اختر القائمة المراد المزامنة معها.</numerusform>
            <numerusform>عُثر على %n قوائم مهام: اختر القائمة المراد المزامنة معها.</numerusform>
            <numerusform>عُثر على %n قائمة مهام: اختر القائمة المراد المزامنة معها.</numerusform>
            <numerusform>عُثر على %n قائمة مهام: اختر القائمة المراد المزامنة معها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Delete those %n tasks here too?</source>
        <translation>
            <numerusform>

هل تريد حذف هذه المهام الـ%n هنا أيضًا؟</numerusform>
            <numerusform>

هل تريد حذف هذه المهمة هنا أيضًا؟</numerusform>
            <numerusform>

هل تريد حذف هاتين المهمتين هنا أيضًا؟</numerusform>
            <numerusform>

هل تريد حذف هذه المهام الـ%n هنا أيضًا؟</numerusform>
            <numerusform>

هل تريد حذف هذه المهام الـ%n هنا أيضًا؟</numerusform>
            <numerusform>

هل تريد حذف هذه المهام الـ%n هنا أيضًا؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::RepeatEditor</name>
    <message>
        <source>Mon</source>
        <extracomment>A weekday&apos;s check box in a weekly repeat: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>اثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>أربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>سبت</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>أحد</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval box: &quot;every [2] day(s)&quot;.</extracomment>
        <translation>يوم (أيام)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>أسبوع (أسابيع)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>شهر (أشهر)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>سنة (سنوات)</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>ال&amp;تكرار:</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>repeat choice</comment>
        <extracomment>How often a task repeats: not at all.</extracomment>
        <translation>بلا تكرار</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <extracomment>Monday to Friday.</extracomment>
        <translation>كل يوم عمل</translation>
    </message>
    <message>
        <source>every</source>
        <extracomment>Before the interval box: &quot;every [2] week(s)&quot;.</extracomment>
        <translation>كل</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>Screen readers&apos; name of the interval box (&quot;every [2] weeks&quot;).</extracomment>
        <translation>الفاصل</translation>
    </message>
    <message>
        <source>on</source>
        <comment>before weekdays</comment>
        <extracomment>Before the weekday check boxes: &quot;on [Mon] [Tue] ...&quot;.</extracomment>
        <translation>في</translation>
    </message>
    <message>
        <source>on the due day&apos;s date</source>
        <extracomment>A monthly task repeats on the same day of the month as its due day.</extracomment>
        <translation>في يوم الشهر نفسه لتاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>on day</source>
        <extracomment>Followed by a day-of-the-month box: &quot;on day [15]&quot;.</extracomment>
        <translation>في اليوم</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>يوم الشهر</translation>
    </message>
    <message>
        <source>on the</source>
        <extracomment>Followed by two lists: &quot;on the [second] [Tuesday]&quot; of each month.</extracomment>
        <translation>في الأسبوع</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Which weekday of the month: &quot;on the [first] [Monday]&quot;.</extracomment>
        <translation>الأول</translation>
    </message>
    <message>
        <source>second</source>
        <translation>الثاني</translation>
    </message>
    <message>
        <source>third</source>
        <translation>الثالث</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>الرابع</translation>
    </message>
    <message>
        <source>last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>Which week</source>
        <translation>أي أسبوع</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>يوم الأسبوع</translation>
    </message>
    <message>
        <source>&amp;Ends:</source>
        <translation>&amp;ينتهي:</translation>
    </message>
    <message>
        <source>never</source>
        <comment>ends</comment>
        <extracomment>&quot;Ends: [never]&quot;, &quot;Ends: [after] [3 times]&quot;, &quot;Ends: [on] [a day]&quot;.</extracomment>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>after</source>
        <comment>ends after N times</comment>
        <translation>بعد</translation>
    </message>
    <message>
        <source>on</source>
        <comment>ends on a day</comment>
        <translation>في</translation>
    </message>
    <message>
        <source> times</source>
        <extracomment>After the number in &quot;Ends: after [3 times]&quot;; keep the leading space where the language puts one.</extracomment>
        <translation> مرات</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>Screen readers&apos; name of the box with how many times the task repeats.</extracomment>
        <translation>عدد المرات</translation>
    </message>
    <message>
        <source>Last day</source>
        <extracomment>Screen readers&apos; name of the box with the day the repeating ends.</extracomment>
        <translation>اليوم الأخير</translation>
    </message>
    <message>
        <source>&amp;Counted from:</source>
        <extracomment>The next time is counted from the due day, or from when the task is done.</extracomment>
        <translation>ال&amp;حساب من:</translation>
    </message>
    <message>
        <source>the due day</source>
        <translation>يوم الاستحقاق</translation>
    </message>
    <message>
        <source>when it is done</source>
        <translation>وقت الإنجاز</translation>
    </message>
    <message>
        <source>As set elsewhere</source>
        <extracomment>Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.</extracomment>
        <translation>كما ضُبط في مكان آخر</translation>
    </message>
</context>
<context>
    <name>taskcommands::TaskMenu</name>
    <message>
        <source>PopUp</source>
        <extracomment>Title of a task&apos;s pop-up menu (seldom shown; read by screen readers).</extracomment>
        <translation>القائمة المنبثقة</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>علّم كمكتملة</translation>
    </message>
    <message>
        <source>Mark Special</source>
        <translation>علّم كمميزة</translation>
    </message>
    <message>
        <source>Mark Not Special</source>
        <translation>علّم كعادية</translation>
    </message>
    <message>
        <source>Mark Incomplete</source>
        <translation>علّم كغير مكتملة</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>احذف المهمة</translation>
    </message>
    <message>
        <source>Due Today</source>
        <translation>انقل إلى اليوم</translation>
    </message>
    <message>
        <source>Due Tomorrow</source>
        <translation>انقل إلى الغد</translation>
    </message>
    <message>
        <source>Procrastinate</source>
        <extracomment>Submenu that moves the task 1 to 7 days later.</extracomment>
        <translation>أجّل</translation>
    </message>
    <message>
        <source>Choose Due Date...</source>
        <extracomment>Menu item that opens a dialog to pick the task&apos;s new day; the past-due list&apos;s item has no dots.</extracomment>
        <translation>اختر تاريخ الاستحقاق...</translation>
    </message>
    <message>
        <source>Choose Due Date</source>
        <translation>اختر تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Repeat...</source>
        <translation>كرّر...</translation>
    </message>
    <message>
        <source>Skip This Time</source>
        <translation>تخطَّ هذه المرة</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the task&apos;s title.</extracomment>
        <translation>هل تريد حذف «%1»؟</translation>
    </message>
    <message>
        <source>New Due Date</source>
        <translation>تاريخ استحقاق جديد</translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <comment>later by</comment>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n tasks?</source>
        <translation>
            <numerusform>هل تريد حذف هذه المهام الـ%n؟</numerusform>
            <numerusform>هل تريد حذف هذه المهمة؟</numerusform>
            <numerusform>هل تريد حذف هاتين المهمتين؟</numerusform>
            <numerusform>هل تريد حذف هذه المهام الـ%n؟</numerusform>
            <numerusform>هل تريد حذف هذه المهام الـ%n؟</numerusform>
            <numerusform>هل تريد حذف هذه المهام الـ%n؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>taskcommands::UndoActions</name>
    <message>
        <source>&quot;%1&quot; cannot be redone: the task has been changed since.</source>
        <extracomment>%1 is the step&apos;s name, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>لا يمكن إعادة «%1»: تغيّرت المهمة منذ ذلك الحين.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone: the task has been changed since.</source>
        <translation>لا يمكن التراجع عن «%1»: تغيّرت المهمة منذ ذلك الحين.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it undoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>تراجع: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu item; %1 is the name of the step it redoes, e.g. &quot;Mark Complete&quot;.</extracomment>
        <translation>أعِد: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>أعِد</translation>
    </message>
</context>
<context>
    <name>taskcommands::frmRepeat</name>
    <message>
        <source>Repeat</source>
        <extracomment>Title of the dialog that sets how a task repeats.</extracomment>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>webreader::PageFetcher</name>
    <message>
        <source>Still executing last request</source>
        <translation>ما زال الطلب الأخير قيد التنفيذ</translation>
    </message>
    <message>
        <source>URL is malformed</source>
        <translation>عنوان URL مشوّه</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>أُلغي الطلب</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code, such as 404.</extracomment>
        <translation>حالة HTTP ‏%1</translation>
    </message>
</context>
<context>
    <name>webreader::WebReader</name>
    <message>
        <source>Invalid property value</source>
        <translation>قيمة خاصية غير صالحة</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A property read back for the control holds the wrong kind of value.</extracomment>
        <translation>عدم تطابق النوع</translation>
    </message>
</context>
</TS>
