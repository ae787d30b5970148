<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema di installazione</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player non può avviarsi perché non è stato possibile caricare il suo componente video (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Reinstalla Daneth Player.</translation>
    </message>
</context>
</TS>
