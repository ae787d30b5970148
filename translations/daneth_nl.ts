<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Installatieprobleem</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player kan niet starten omdat de videocomponent (libmpv) niet kon worden geladen.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Installeer Daneth Player opnieuw.</translation>
    </message>
</context>
</TS>
