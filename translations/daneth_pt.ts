<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalação</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>O Daneth Player não pode iniciar porque não foi possível carregar o seu componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Reinstale o Daneth Player.</translation>
    </message>
</context>
</TS>
