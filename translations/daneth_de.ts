<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Installationsproblem</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player kann nicht starten, weil seine Videokomponente (libmpv) nicht geladen werden konnte.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Bitte installieren Sie Daneth Player neu.</translation>
    </message>
</context>
</TS>
