<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>اختيار قناة</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>اختر قناة</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>الفئة:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>اكتب لتصفية القنوات...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>قائمة التشغيل الحالية</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>الحالية: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>قائمة التشغيل: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>اختر مصدرًا لتحميل القنوات...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>لم يتم إعداد أي قوائم تشغيل أو حسابات.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>جارٍ تحميل القنوات...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>عدد القنوات: %d</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يتم العثور على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>لا يوجد رابط مصدر لقائمة التشغيل.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>جارٍ تحميل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يتم العثور على الحساب.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>بيانات اعتماد الحساب غير صالحة.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>جارٍ تحميل الفئات:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- اختر فئة --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>عدد الفئات: %d. اختر فئة لعرض قنواتها.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>البحث داخل الفئة...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>جارٍ تحميل القنوات:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>بدون فئة</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>حجم دليل البرامج أكبر من %1 ميبيبايت</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>توقف تنزيل دليل البرامج: أقل من %1 بايت في الثانية لمدة %2 ثانية</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>لم يُرجع الخادم دليل برامج</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>مشكلة في التثبيت</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>يتعذر بدء تشغيل Daneth Player لأنه تعذر تحميل مكوّن الفيديو الخاص به (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>يرجى إعادة تثبيت Daneth Player.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>يتوفر إصدار جديد: {v}. الإصدار الذي تستخدمه هو {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>مشغّل جديد</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>تعذر فتح نافذة مشغّل جديدة:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>فشل حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>تعذر حفظ الإعدادات في:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>السبب:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>قد لا يتم الاحتفاظ بالمفضلة والعناصر الأخيرة حتى يتم إصلاح ذلك.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>جارٍ التحقق من فئة البث...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>لم تُحفظ الإعدادات</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>تعذّر حفظ هذه التغييرات وستضيع عند إغلاق النافذة:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent مخصص</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام وكيل</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>اختيار وكيل محفوظ...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>كل 12 ساعة</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>كل 24 ساعة</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>يدويًا فقط</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>عرض المساحة المستخدمة لكل قسم ومسحها بشكل انتقائي.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>سجل قوائم التشغيل</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>القنوات الأخيرة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>الفئات المفضلة</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>مواضع الاستئناف</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>ذاكرة التخزين المؤقت لشعارات القنوات</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>ذاكرة التخزين المؤقت لدليل البرامج</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>ذاكرة التخزين المؤقت لقوائم التشغيل</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>التسجيلات</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>تنظيف الكل</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>هل أنت متأكد من أنك تريد تنظيف كل العناصر المدرجة؟</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>سيؤدي هذا إلى حذف لقطات الشاشة وتسجيلات الفيديو الخاصة بك في Daneth.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>لن يؤدي هذا إلى حذف قوائم التشغيل المحفوظة.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>لا يوجد بث نشط في الخلية المحددة.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>لا يوجد بث نشط.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>ترتيب قائمة التشغيل</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>أ - ي</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>ي - أ</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>ترتيب طبيعي أ - ي</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>ترتيب طبيعي ي - أ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>الإجراء عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>عدم القيام بأي شيء</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>تحميل آخر قائمة تشغيل</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>تشغيل آخر بث</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(يلزم إعادة التشغيل)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>التنظيف...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>إزالة ملفات ذاكرة التخزين المؤقت والبيانات غير المستخدمة</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>عدد مرات إعادة تنزيل قائمة التشغيل المخزنة مؤقتًا. وبين مرات التحديث تُفتح فورًا من ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent الافتراضي:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>إزاحة دليل البرامج الافتراضية:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>السرعة التي يمكن بها تنزيل قوائم التشغيل وأدلة البرامج في الخلفية أثناء مشاهدتك لشيء ما. لا يؤثر ذلك على جودة صورة البث، ولا يُطبَّق أبدًا عندما تضغط على «إعادة التحميل» بنفسك.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>يُطبَّق فقط أثناء تشغيل قناة، حتى لا يتسبب التنزيل في الخلفية في تقطيعها. القيمة الأقل ألطف؛ و«بلا حد» هو الأسرع.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>إعادة تحميل دليل البرامج:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>إعادة تحميل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>سرعة التنزيل في الخلفية:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>الفرز الافتراضي للفئات:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>الفرز الافتراضي للقنوات:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>تفعيل مرشح إزالة التشابك افتراضيًا</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>عند التفعيل، تُطبَّق إزالة التشابك تلقائيًا عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>إظهار العلامة المائية</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>عرض علامة مائية فوق الفيديو</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>إظهار مؤشر التسجيل</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>إظهار مؤشر وامض عندما يكون التسجيل نشطًا</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>مسح رمز PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>الفئات المحمية:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>إزالة الحماية عن المحدد</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>تم تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>لم يتم تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>تغيير رمز PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>تعيين رمز PIN</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>أدخل رمز PIN الحالي لمسحه</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>تم مسح رمز PIN</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>تمت إزالة رمز PIN للرقابة الأبوية وكل حمايات الفئات.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>أدخل رمز PIN لإزالة الحماية</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>تم تغيير اللغة إلى {lang}.

يجب إعادة تشغيل التطبيق لكي يسري التغيير.

هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>لا يوجد بث نشط</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>اختر خلية فيها بث نشط.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>متوسط معدل البت</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>تنسيق البكسل</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>جاما</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>بت لكل بكسل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>قنوات الصوت</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>عدد القنوات</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>كل المسارات الصوتية</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يتم العثور على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>لم يتم تكوين عنوان URL لدليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يتم العثور على الحساب.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>لم يتم تكوين عنوان URL لدليل البرامج لهذا الحساب.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>يُعرض الآن</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>معرّف العنصر مفقود؛ تتعذر الإضافة.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>تمت الإضافة إلى المشاهدة لاحقًا.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>لم يتم العثور على الإدخال؛ لم تتم إزالة أي شيء.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>آخر ما تم تشغيله</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(لا يوجد بث حديث)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>البث الأخير</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>لا يوجد بث حديث</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>نسخ عنوان URL للبث</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>تعذر النسخ إلى الحافظة.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>تم نسخ عنوان URL للبث</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>نسخ اسم البث</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>أدخل رمز PIN الحالي</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>أدخل رمز PIN الجديد (4 أرقام):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>تأكيد رمز PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>يجب أن يتكون رمز PIN من 4 أرقام بالضبط</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>رمزا PIN غير متطابقين</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>تعذر حفظ رمز PIN.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>يلزم رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>أدخل رمز PIN المكوّن من 4 أرقام</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>رمز PIN غير صحيح</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>محاولات كثيرة برمز PIN خاطئ. حاول مرة أخرى بعد %1 ث.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>عيّن رمز PIN أولًا</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>لم يتم تعيين رمز PIN للرقابة الأبوية. هل تريد تعيينه الآن؟</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>أدخل رمز PIN لإضافة الحماية</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>لم يتم العثور على قائمة التشغيل</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>تمت إزالة آخر قائمة تشغيل محمّلة. يرجى اختيار قائمة تشغيل جديدة من «إدارة قوائم التشغيل».</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>ملفات JSON (*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>أدخل رمز PIN لتصدير الإعدادات</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>هذا هو ملف الإعدادات الخاص بالبرنامج نفسه؛ اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>تم تصدير الإعدادات إلى:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>يحتوي الملف على كلمات مرور حساباتك والوكيل: احتفظ به بشكل خاص.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>تعذر تصدير الإعدادات:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>أدخل رمز PIN لاستيراد الإعدادات</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>تعذر استيراد الإعدادات:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>يجب أن يحتوي ملف الإعدادات على كائن JSON.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>الإعدادات قيد الاستخدام الآن، لكن تعذر حفظها في:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>تم استيراد الإعدادات بنجاح.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(لا توجد مفضلة بعد)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (آخر ما تم تشغيله)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(لا توجد قنوات حديثة بعد)</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(لا توجد عناصر للمشاهدة لاحقًا)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>لم يعد حساب Xtream الخاص بهذا العنصر محفوظًا.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>إزالة النجمة من الفئة</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>تمييز الفئة بنجمة</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>إزالة الحماية الأبوية</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>إضافة حماية أبوية</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>إزالة من المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>إضافة إلى المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>البحث في القنوات...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>البحث في الأفلام...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>البحث في المسلسلات...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في البث...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>فتح الدليل الخاص بهذا الإعداد</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>الإطار التالي</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>الإطار السابق</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>السرعة العادية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>المرشحات</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>إزالة التشابك</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>ستيريو موسّع</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>جهاز الإخراج</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(لا يوجد مشغّل)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(لا توجد أجهزة)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (محمية)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>البث المفضل</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>التخزين المؤقت: {n} ث</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>التخزين المؤقت: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>مستوى الصوت: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>تم حفظ لقطة الشاشة في %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>فشل التقاط لقطة الشاشة</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>مشغّل IPTV غني بالميزات لبث التلفزيون المباشر.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 هو مشغّل وسائط. لا يوفّر أي قنوات أو محتوى ولا يستضيفها ولا يتضمنها.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 مطورو %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>تراخيص الجهات الخارجية</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>تعذر العثور على نص الترخيص.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوت</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>استيراد قائمة تشغيل</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>لم يتم العثور على الملف:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>فشل استيراد ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>لا يسمح macOS لـ Daneth Player بفتح ملف من جلسة سابقة إلا بعد أن تختاره مرة أخرى. اسحب الملف إلى النافذة، أو افتحه مرة أخرى من قائمة «ملف».</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>فتح بث</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>فتح نافذة مشغّل مستقلة أخرى</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>تبديل ملء الشاشة (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>صورة داخل صورة (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>العرض المتعدد (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>عرض قوائم التشغيل</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>عرض المفضلة</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>عرض المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل البرامج العام</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>الوضع الفاتح</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>إظهار العلامة المائية</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>إظهار مؤشر التسجيل</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>إظهار شريط أدوات المشغّل العائم</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>تسجيل البث تلقائيًا</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>فتح مجلد التسجيلات</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>فتح مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>تسجيل بزمن انتقال منخفض</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>تسجيل مع تخزين مؤقت</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>عرض التعليمات (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>أدخل رمز PIN للوصول إلى هذه الفئة</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>معرّف العنصر مفقود؛ ستتم إزالة الإدخال.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>فرز الفئات</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>فرز القنوات</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>عرض المسلسل</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>المرشحات: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>فشل المرشح: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>مرشحات الصوت: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>فشل مرشح الصوت: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>التسجيل غير متاح في وضع العرض المتعدد.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>اخرج من العرض المتعدد للتسجيل.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>التسجيل غير متاح أثناء عدم تشغيل أي بث.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>شغّل بثًا للتسجيل.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>تعذر بدء التسجيل.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>فشل التسجيل: لا تتم كتابة أي ملف.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>هل تريد الاستئناف من {position}؟ (الإجمالي {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>استئناف التشغيل</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>الفئة: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>يتم عرض أول {shown} من {total} نتيجة مطابقة. اكتب المزيد لتضييق البحث.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>عنوان URL للبث:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>ملف محلي:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>اختيار ملف وسائط</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>ملفات الوسائط (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>يرجى إدخال عنوان URL للبث.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>يرجى اختيار ملف محلي.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>تشغيل / استئناف</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>بدء/إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>اختيار مسار الصوت</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>اختيار مسار الترجمة</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>كتم / إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>تعطيل الترجمة</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>لا توجد مسارات فيديو</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>لا توجد مسارات ترجمة</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>لا تتوفر مسارات ترجمة</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>لا تتوفر مسارات صوت</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>مسار الفيديو {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>الفيديو: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>الصوت: بلا</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>مسار الصوت {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>الصوت: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>الترجمة: بلا</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>الترجمة: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>وضع صورة داخل صورة غير متاح في وضع العرض المتعدد.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>اخرج من العرض المتعدد لاستخدام صورة داخل صورة.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 ثوانٍ</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 ثوانٍ</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 دقيقة</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 دقيقة</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 دقائق</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 دقائق</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>المعالجة اللاحقة</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>إزالة التكتل</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>إزالة الهالات</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>إزالة التدرج الشريطي (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>إضافة تشويش</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>إضافة حدود سوداء</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>التحجيم البرمجي</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>الكشف التلقائي عن الطور</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>كاريوكي</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>تحسين لسماعات الرأس</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>تسوية مستوى الصوت</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>اختصارات التطبيق</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>فتح قوائم التشغيل</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>العودة إلى الفئات</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>اختصارات التشغيل</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>التقدم إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>الرجوع إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>التنقل بين القنوات</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>اختصارات التنقل الزمني</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>تقديم/إرجاع 10 ثوانٍ</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>تقديم/إرجاع دقيقة واحدة</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>تقديم/إرجاع 10 دقائق</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>اختصارات مستوى الصوت</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>خفض / رفع الصوت</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>عجلة الماوس</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>رفع / خفض الصوت</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>اختصارات الفيديو</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>التبديل بين الترجمات</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>التبديل بين مسارات الصوت</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>التبديل بين نسب العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>إظهار الإحصائيات (تبديل)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>إطار واحد للأمام</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>إطار واحد للخلف</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>انتقال -1 / +1 دقيقة</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>انتقال -10 / +10 دقائق</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← أو ↓/→ أو B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>إضافة قوائم التشغيل</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>يفتح مدير قوائم التشغيل حيث يمكنك إضافة قوائم M3U (رابط أو ملف محلي) وحسابات Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>أدخل رابطًا أو اختر ملف .m3u/.m3u8 محليًا، وأعطه اسمًا يسهل تمييزه.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>أدخل رابط الخادم واسم المستخدم وكلمة المرور. سيكتشف المشغل تلقائيًا فئات البث المباشر والأفلام والمسلسلات.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>السحب &amp; الإفلات</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>أفلت ملفات .m3u أو الروابط مباشرة على النافذة لتحميلها فورًا.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>تشغيل سريع</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>شغّل أي رابط أو ملف وسائط محلي فورًا دون حفظه في مكتبة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>أعد فتح قوائم التشغيل وحسابات Xtream API المحمّلة مؤخرًا بسرعة.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>انقر على فئة لعرض قنواتها/بثوثها.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>اكتب في مربع البحث للتصفية. في قوائم التشغيل العادية اختر البحث في الكل أو في الفئات فقط أو في القنوات فقط.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>الفرز</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>انقر على زر الفرز للترتيب حسب ترتيب القائمة أو A-Z أو Z-A أو الفرز الطبيعي (يتعامل مع الأرقام بشكل صحيح).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>انقر على زر الرجوع أو اضغط Backspace للعودة إلى العرض السابق.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>التنقل في Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>العرض الرئيسي</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>يعرض البث المباشر والأفلام والمسلسلات، إضافة إلى الفئات المفضلة التي ميّزتها بنجمة.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>تصفح الفئات ثم القنوات. تعرض بيانات دليل البرامج البرنامج الحالي والتالي عند توفرها.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>تصفح حسب الفئة، وانقر على فيلم لعرض تفاصيله (الملصق والوصف وطاقم التمثيل)، ثم انقر على مشاهدة.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>تصفح حسب الفئة، واختر مسلسلًا لعرض مواسمه ثم حلقاته.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>عناصر التحكم في التشغيل</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>قائمة «تشغيل» / اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>التحكم في السرعة</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>توفر القائمة الفرعية «السرعة» في قائمة «تشغيل» السرعات 0.25x و0.5x و0.75x و1x (عادية) و1.25x و1.5x و1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>شريط الأدوات العائم</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>حرّك المؤشر قرب أسفل الفيديو لإظهار عناصر التحكم في التشغيل.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>يتضمن: تشغيل/إيقاف مؤقت، إيقاف، تبديل التسجيل، كتم الصوت، شريط مستوى الصوت، ملء الشاشة، لقطة شاشة، المسار الصوتي، مسار الترجمة، القناة السابقة/التالية.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>قائمة الفيديو</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>اختر مسار الفيديو إذا توفر أكثر من مسار.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>بدّل باستخدام F أو F11 أو ESC، أو من قائمة الفيديو.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>يلتقط الإطار الحالي (ويحفظه في مجلد لقطات الشاشة).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>مرشحات الفيديو</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>يزيل تشوهات التشابك (مفعّل افتراضيًا لبث IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>تحسين عام لجودة الفيديو.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>يقلل تشوهات الكتل الناتجة عن الضغط.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>يقلل تشوهات الهالات حول الحواف.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>ينعّم تدرجات الألوان المتقطعة.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>يضيف تأثير حبيبات الفيلم.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>يضيف حشوة حول الفيديو.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>يفرض التحجيم البرمجي.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>اكتشاف تلقائي للطور للمحتوى المحوّل من السينما.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>قائمة الصوت</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>اختر المسار الصوتي (الاختصار: # أو Shift+3 للتبديل).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>بدّل كتم الصوت من شريط الأدوات أو من قائمة السياق.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>رفع/خفض الصوت</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>اضبط مستوى الصوت (الاختصاران: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>اختر جهاز إخراج الصوت من الخيارات المتاحة.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>مرشحات الصوت</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>يعزز الفصل بين قناتي الستيريو.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>يحاول إزالة الغناء من الموسيقى.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>مزج القنوات لاستماع أفضل عبر سماعات الرأس.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>يوازن مستوى الصوت تلقائيًا.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>اختر مسار ترجمة أو عطّل الترجمة.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>التبديل</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>اضغط J للتنقل بين الترجمات المتاحة، وShift+J للتنقل عكسيًا.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>ميزات المكتبة</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>انقر بزر الفأرة الأيمن على أي قناة/بث واختر إضافة إلى المفضلة.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>تعرض قائمة عرض كل العناصر المميزة بنجمة.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>ميّز فئات كاملة بنجمة في وضع Xtream API لتظهر في العرض الرئيسي للوصول السريع.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>في صفحات تفاصيل الأفلام/المسلسلات في Xtream API انقر على المشاهدة لاحقًا لحفظها لوقت لاحق.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>يعرض خيار المشاهدة لاحقًا في قائمة عرض الأفلام والمسلسلات التي حفظتها.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>يعرض القنوات التي شُغّلت مؤخرًا لإعادة تشغيلها بسرعة.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>يتذكر محتوى الفيديو حسب الطلب (الأفلام وحلقات المسلسلات) موضعك.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>عند إعادة الفتح سيُعرض عليك الاستئناف من حيث توقفت.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>قائمة التسجيل</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>عند التفعيل يبدأ التسجيل تلقائيًا مع بدء التشغيل.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>يوقف التسجيل الحالي يدويًا.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>يفتح مجلد التسجيلات في مدير الملفات.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>يفتح مجلد لقطات الشاشة.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>أوضاع التسجيل</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>أدنى تخزين مؤقت وبدء فوري للتسجيل. الأفضل للاتصالات المستقرة.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>ذاكرة مؤقتة إضافية لتسجيل أكثر سلاسة على الاتصالات غير المستقرة.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>خيارات العرض</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F أو F11 أو ESC للدخول إلى ملء الشاشة أو الخروج منه.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>يعرض خيار معلومات البث في قائمة عرض التفاصيل التقنية للبث الحالي.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>يفتح خيار دليل البرامج في قائمة عرض دليل القناة المباشرة الحالية (عند توفره).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>الوضع الفاتح/الداكن</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>التبديل بين السمة الفاتحة والداكنة.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>اضبط إعدادات المشغل بالتفصيل.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>الخيارات &amp; الإعداد</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>يمسح البيانات المخزنة مؤقتًا، ومنها شعارات القنوات وذاكرة دليل البرامج والسجل والمفضلة وغير ذلك.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>اختر ما يحدث عند بدء تشغيل المشغل.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>يحمّل الإعدادات من ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>يحفظ كل الإعدادات في ملف للنسخ الاحتياطي أو النقل.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>تظهر الفئات المحمية برمز قفل وتتطلب إدخال رمز PIN لمشاهدتها.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>مرجع اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>نصائح &amp; حيل</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>وصول سريع إلى الفئات</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>ميّز فئات Xtream API التي تستخدمها كثيرًا بنجمة لتظهر في العرض الرئيسي.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>الفرز الطبيعي</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>استخدم الفرز الطبيعي A-Z لترتيب القنوات المرقّمة ترتيبًا صحيحًا.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>انقر بزر الفأرة الأيمن على الفيديو للوصول السريع إلى كل خيارات القوائم.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>تحديثات دليل البرامج</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>تُحدَّث بيانات دليل البرامج تلقائيًا بشكل دوري، ويمكن التحديث يدويًا من التفضيلات.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>تعليمات Daneth Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>دليل شامل لجميع الميزات</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>لاختصارات لوحة المفاتيح راجع قائمة التعليمات.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>النص الكامل:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>بُني %1 باستخدام البرمجيات مفتوحة المصدر التالية. يُستخدم كل مكوّن وفق ترخيصه الخاص، والنصوص الكاملة للتراخيص مرفقة بالتطبيق.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>تُستخدم مكتبات النظام الأخرى في الحزمة (Mesa وPulseAudio وALSA وX11 وfontconfig وغيرها) كلٌّ وفق ترخيصه مفتوح المصدر. إشعارات حقوق النشر الخاصة بها مرفقة بالحزمة.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>تعذّر فتح المتصفح. نُسخ العنوان إلى الحافظة:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>البث التلفزيوني المباشر</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>فيديو {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>صوت {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>ترجمة {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (افتراضي)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>إزالة التشابك: تشغيل</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>إزالة التشابك: إيقاف</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>ستيريو موسّع: تشغيل</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>ستيريو موسّع: إيقاف</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>خطأ في القناة</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>استيراد قائمة تشغيل</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>يوجد حساب Xtream محفوظ بالاسم «%1».
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>توجد قائمة تشغيل محفوظة بالاسم «%1».
هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>فتح مدير قوائم التشغيل</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>إيقاف التحديث</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>تم التحديث للتو</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>تم التحديث قبل دقيقة واحدة</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>تم التحديث قبل {n} دقيقة</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>تم التحديث قبل ساعة واحدة</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>تم التحديث قبل {n} ساعة</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>تم التحديث قبل {n} يوم</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>لم يتم العثور على قائمة التشغيل على الخادم</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>رفض الخادم بيانات الاعتماد هذه</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>لم يستجب الخادم</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>تعذر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>لم يُرجع الخادم قائمة تشغيل</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>تعذر التحديث</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>تعذر عرض قائمة التشغيل.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>فشل تنزيل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>جارٍ تحميل قائمة التشغيل...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>تم إيقاف التحديث</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>اسم قائمة التشغيل:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>عنوان URL لـ M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>استيراد من ملف</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>الكشف التلقائي عن عنوان URL لدليل البرامج</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل البرامج:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة دليل البرامج:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>الخادم (مع المنفذ):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>اتركه فارغًا للكشف التلقائي</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>اختيار ملف قائمة التشغيل</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>ملفات M3U (*.m3u *.m3u8);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>اسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>يرجى إدخال اسم لقائمة التشغيل.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>يرجى اختيار ملف قائمة تشغيل.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>يرجى إدخال رابط M3U.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>مسح ذاكرة التخزين المؤقت للأيقونات</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>سيؤدي هذا إلى حذف كل شعارات القنوات المخزنة مؤقتًا. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>تم مسح ذاكرة التخزين المؤقت للأيقونات بنجاح.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>سيؤدي هذا إلى حذف لقطات الشاشة وتسجيلات الفيديو الخاصة بك في Daneth نهائيًا.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>فشل تحميل التفاصيل:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>معرّف الفيلم مفقود.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>فشل تحميل معلومات الفيلم:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>جارٍ تحميل تفاصيل الفيلم...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>التقييم:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>تاريخ الإضافة:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>الامتداد:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>طاقم التمثيل:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>المخرج:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>تفاصيل الفيلم</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>معرّف المسلسل مفقود.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>فشل تحميل معلومات المسلسل:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>جارٍ تحميل تفاصيل المسلسل...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>تفاصيل المسلسل</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>الموسم {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>الحلقة {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>الحلقة:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>تاريخ العرض:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>تفاصيل الحلقة</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>الاسم واسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>اختر فئة أولًا للبحث.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>جارٍ تحميل فئات {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>فشل تحميل الفئات:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>البحث في الفئات...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>لا توجد عناصر في هذه الفئة.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>بدون اسم</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>جارٍ تحميل {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>فشل تحميل العناصر:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>نوع كتالوج غير معروف: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>وكيل HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>تفعيل وكيل HTTP لجميع الاتصالات</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>مثال: 127.0.0.1 أو </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>مثال: 8080، 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>الوكلاء المحفوظون:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>الوكلاء المحفوظون</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>يلزم تحديد المضيف لحفظ الوكيل.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>منفذ غير صالح.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>حفظ الوكيل</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>اسم الوكيل:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>استبدال؟</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>يوجد وكيل باسم «%s» بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>اختر وكيلًا محفوظًا لحذفه.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>حذف الوكيل</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>هل تريد حذف الوكيل المحفوظ «%s»؟</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>جارٍ الاختبار...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>منفذ غير صالح</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>المضيف مطلوب</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>نجاح - IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>خطأ: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>دليل البرامج تالف: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>الملف ليس دليل برامج</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>لا يحتوي دليل البرامج على قنوات أو برامج</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>يتوفر EPG فقط لبث Xtream API المباشر.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>لا توجد إدخالات مخزنة مؤقتًا من دليل البرامج لهذه القناة. حدّث دليل البرامج من «إدارة قوائم التشغيل» لتحديث ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(بدون عنوان)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>برنامج واحد (مخزن مؤقتًا)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>عدد البرامج: {n} (مخزنة مؤقتًا)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>دليل البرامج - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>الحساب أو معرّف البث مفقود لـ EPG.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>لا يتوفر EPG لهذه القناة حاليًا.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>عدد البرامج: {n}</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>فشل تحميل EPG: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>العرض المتعدد</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>العرض المتعدد مفتوح. ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>تغيير التخطيط</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>الخروج من العرض المتعدد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 أفقي</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 عمودي</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>شبكة 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 يسار</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 أعلى</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>شبكة 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>شبكة 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>شبكة 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>تغيير تخطيط العرض المتعدد</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>اختيار تخطيط العرض المتعدد</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>أو اختر تخطيطًا جديدًا</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>البث {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>تغيير البث...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>إزالة البث</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>تعيين كنشط (الصوت)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>استعادة الشبكة</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>تكبير الخلية</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>لا توجد مصادر</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>لم يتم إعداد أي قوائم تشغيل أو حسابات Xtream API.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>يرجى إضافة قائمة تشغيل أو حساب Xtream API أولًا.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>تبديل صورة داخل صورة</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>تبديل العرض المتعدد</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>عرض التعليمات</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>الخادم لا يملك هذا البث (خطأ HTTP %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>رفض الخادم الوصول (خطأ HTTP %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>حدث خطأ داخلي في الخادم (خطأ HTTP %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>ردّ الخادم بخطأ HTTP %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>رفض الخادم الاتصال.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>تعذّر العثور على عنوان الخادم.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>لم يرسل الخادم بث فيديو.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>لم يستجب الخادم.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>تعذّر فتح البث.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>تعذّر تشغيل هذه القناة: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>لا يزال الاتصال بالخادم جاريًا...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>تعذّر فتح أي جهاز صوت: يُعرض البث بلا صوت.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(لا توجد نتائج)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>رقم التعريف الأبوي المحفوظ تالف (ليس نصًا)، لذلك لا يمكن التحقق من أي رقم مقابله. استعد config.json من نسخة احتياطية لإلغاء القفل.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>الملف ليس ملف إعدادات: نصه ليس بيانات JSON صالحة.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>قيمة &quot;%1&quot; في الملف من نوع خاطئ؛ لم يُغيَّر شيء.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>بعد الحفظ سيشغل الإعداد %1 ميغابايت، أي أكثر من %2 ميغابايت المسموح بها لملف الإعداد؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>لم تُؤخذ مفاتيح التوقيع وموجز التحديثات وعنوان العلامة المائية من الملف: يحتفظ هذا التثبيت بقيمه الخاصة.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>أرسل الخادم ردًا فارغًا.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>أرسل الخادم صفحة ويب بدلًا من البيانات.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>انقطع الرد قبل اكتماله.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>رد الخادم ليس بيانات يستطيع المشغّل قراءتها.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>رفض الخادم اسم المستخدم أو كلمة المرور.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>رد الخادم ليس القائمة المطلوبة.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>موجود بالفعل في قائمة المشاهدة لاحقًا.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>فشل تحديث دليل التلفزيون:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>داخل الفئة يبحث البحث في قنواتها فقط.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>تم حفظ التسجيل في %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>فتح الرابط</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>تعذّر فتح المجلد. نُسخ مساره إلى الحافظة:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>تعذّر فتح ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>لم يتم العثور على ملف قائمة التشغيل: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>هذا العنوان غير موجود في أي من قوائم التشغيل أو الحسابات لديك. أدخل رمز PIN لتشغيله</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>آخر بث: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>العرض المتعدد: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>الفئة: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>تعذّر ضبط مشغّل الفيديو على التحقق من شهادات الخوادم الآمنة، لذا لم يُشغَّل.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>تغيير %1</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>إضافة حساب Xtream</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>الخلية {num}

انقر بزر الماوس الأيمن لإضافة بث</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>الخلية {num}

فشل التحميل
انقر بزر الماوس الأيمن لإعادة المحاولة</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>الخلية {num}

البث غير متاح
انقر بزر الماوس الأيمن للتغيير</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>إغلاق صورة داخل صورة (العودة إلى النافذة الرئيسية)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>لا تتسع قائمة التشغيل في المساحة الحرة لمجلد ذاكرة التخزين المؤقت (المساحة الحرة %1 بايت)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>حجم قائمة التشغيل أكبر من %1 ميبيبايت</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>توقف تنزيل قائمة التشغيل: أقل من %1 بايت في الثانية لمدة %2 ثانية</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>الملف ليس قائمة تشغيل</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>إدارة قوائم التشغيل</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>قوائم التشغيل المحفوظة:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>تنزيل قائمة التشغيل هذه مرة أخرى مع تجاهل ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>تحديث دليل البرامج</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>حسابات Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>لا يوجد تحديد</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>تأكيد الاستبدال</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>جارٍ تحديث دليل البرامج...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>آخر تحديث لدليل البرامج:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>غير مخزنة مؤقتًا</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>لم يتم تحديث دليل البرامج</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>توجد قائمة تشغيل محفوظة بالاسم «%1».
هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>يرجى اختيار قائمة تشغيل لتحريرها.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>تحرير قائمة التشغيل</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>الكشف التلقائي عن عنوان URL لدليل البرامج</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>اسم قائمة التشغيل:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>عنوان URL لـ M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل البرامج:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة دليل البرامج:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>إدخال غير صالح</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>لا يمكن أن يكون الاسم وعنوان URL فارغين.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>يرجى اختيار قائمة تشغيل لتحديثها.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>قائمة التشغيل هذه ملف محلي، لذا لا يوجد ما يمكن تنزيله.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>يرجى اختيار قائمة تشغيل لإزالتها.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>تأكيد الإزالة</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>هل تريد إزالة قائمة التشغيل «%1»؟</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>تمت إزالة قائمة التشغيل</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>تمت إزالة قائمة التشغيل وإلغاء تحميلها من المشغّل.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>حساب Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>الخادم (مع المنفذ):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>اتركه فارغًا للكشف التلقائي</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>اسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>يوجد حساب Xtream محفوظ بالاسم «%1».
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>يرجى اختيار حساب لتحريره.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يتم العثور على الحساب.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>يرجى اختيار حساب لتحديثه.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>يرجى اختيار حساب لعرض معلوماته.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>معلومات Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>فشل جلب المعلومات:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>الحساب:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>تاريخ الانتهاء:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>تجريبي:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>الاتصالات النشطة:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>الحد الأقصى للاتصالات:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>تاريخ الإنشاء:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>تنسيقات الإخراج:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>مصرّح به:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>الرسالة:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>الخادم:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>منفذ HTTPS:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>البروتوكول:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>وقت الخادم:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>لا يحتوي رد الخادم على أي معلومات عن الحساب.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>معلومات حساب Xtream API</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>يرجى اختيار حساب لإزالته.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>هل تريد إزالة الحساب «%1»؟</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>رفض الخادم اسم المستخدم أو كلمة المرور.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>الخادم ليس عنوان ويب. أدخله بالشكل http://host:port أو https://host:port، مثل http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 من %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>جارٍ فهرسة دليل التلفزيون...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>جارٍ تحميل دليل البرامج...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل البرامج العام</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>تحديث EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>إعادة تنزيل بيانات EPG وتحديثها لهذا المصدر</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>عنوان البرنامج...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; اليوم السابق</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>اليوم التالي &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>اختر برنامجًا لعرض تفاصيله</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>قائمة التشغيل: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>لا توجد قوائم تشغيل متاحة.

يرجى إضافة قائمة تشغيل أو حساب Xtream API أولًا،
ثم فتح دليل البرامج مرة أخرى.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>جارٍ تحميل بيانات EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>يرجى الانتظار أثناء تحديث EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>جارٍ تنزيل بيانات EPG...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>انتهت مهلة تحديث EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>لا تتوفر بيانات EPG.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>قد يكون مصدر EPG غير متاح.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>جرّب تحديث EPG لهذا المصدر.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>فشل تحديث EPG:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>انتهت مهلة تحديث EPG.
يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>لا تتوفر بيانات EPG.
قد يكون مصدر EPG غير متاح.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>تعذر تحميل قنوات قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>لم يتم العثور على قنوات تحتوي على بيانات EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>لا توجد برامج لهذا اليوم.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>لا توجد قنوات في EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>القناة: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>تفاصيل البرنامج</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>الوقت: {start} - {end}</translation>
    </message>
</context>
</TS>
