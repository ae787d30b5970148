<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problem z instalacją</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player nie może się uruchomić, ponieważ nie udało się załadować jego komponentu wideo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Zainstaluj ponownie Daneth Player.</translation>
    </message>
</context>
</TS>
