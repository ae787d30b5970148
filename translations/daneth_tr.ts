<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Kurulum Sorunu</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player başlatılamıyor çünkü video bileşeni (libmpv) yüklenemedi.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Lütfen Daneth Player'ı yeniden yükleyin.</translation>
    </message>
</context>
</TS>
