<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problème d'installation</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player ne peut pas démarrer car son composant vidéo (libmpv) n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Veuillez réinstaller Daneth Player.</translation>
    </message>
</context>
</TS>
