<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalación</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player no puede iniciarse porque no se pudo cargar su componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Reinstale Daneth Player.</translation>
    </message>
</context>
</TS>
