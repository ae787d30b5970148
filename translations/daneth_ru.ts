<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Проблема установки</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player не может запуститься, потому что не удалось загрузить его видеокомпонент (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Переустановите Daneth Player.</translation>
    </message>
</context>
</TS>
