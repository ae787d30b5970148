<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>مشكلة في التثبيت</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>لا يمكن تشغيل Daneth Player لأنه تعذّر تحميل مكوّن الفيديو الخاص به (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>يرجى إعادة تثبيت Daneth Player.</translation>
    </message>
</context>
</TS>
