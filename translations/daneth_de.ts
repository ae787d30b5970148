<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Sender auswählen</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wählen Sie einen Sender aus</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Tippen, um Sender zu filtern...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Aktuelle Playlist</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Aktuell: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Wählen Sie eine Quelle, um Sender zu laden...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Keine Playlists oder Konten eingerichtet.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Sender werden geladen...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d Sender</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist nicht gefunden.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Keine Quell-URL für die Playlist.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Playlist wird geladen:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Konto nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Ungültige Kontozugangsdaten.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Kategorien werden geladen:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Kategorie auswählen --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d Kategorien. Wählen Sie eine aus, um die Sender anzuzeigen.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>In Kategorie suchen...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Sender werden geladen:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>Der TV-Guide ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Der Download des TV-Guides stockt: weniger als %1 Bytes pro Sekunde für %2 Sekunden</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Der Server hat keinen TV-Guide geliefert</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Installationsproblem</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player kann nicht gestartet werden, weil die Videokomponente (libmpv) nicht geladen werden konnte.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Bitte installieren Sie Daneth Player neu.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Eine neue Version ist verfügbar: {v}. Sie verwenden Version {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Player</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Es konnte kein neues Player-Fenster geöffnet werden:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Speichern der Konfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden in:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Favoriten und zuletzt verwendete Einträge bleiben möglicherweise nicht erhalten, bis dies behoben ist.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Kategorie des Streams wird geprüft...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Diese Änderungen konnten nicht gespeichert werden und gehen beim Schließen des Fensters verloren:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Benutzerdefinierter User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Gespeicherten Proxy auswählen...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Alle 12 Stunden</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Alle 24 Stunden</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Nur manuell</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Speicherbelegung pro Bereich anzeigen und gezielt leeren.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Playlist-Verlauf</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Zuletzt gesehene Sender</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Später ansehen</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favorisierte Kategorien</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Fortsetzungspositionen</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache für Senderlogos</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache des TV-Guides</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Playlist-Cache</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Alles bereinigen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Möchten Sie wirklich alle aufgeführten Elemente bereinigen?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Dadurch werden Ihre Daneth-Screenshots und -Videoaufnahmen gelöscht.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Ihre gespeicherten Playlists werden dadurch nicht gelöscht.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Kein aktiver Stream in der ausgewählten Zelle.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Kein aktiver Stream.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Playlist-Reihenfolge</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Natürlich A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natürlich Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Aktion beim Start</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Letzte Playlist laden</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Letzten Stream abspielen</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Letzte Multiansicht wiederherstellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Neustart erforderlich)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Bereinigung...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Nicht verwendete Cache-Dateien und Daten entfernen</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Wie oft eine zwischengespeicherte Playlist neu heruntergeladen wird. Zwischen den Aktualisierungen öffnet sie sich sofort aus dem Cache.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Standard-User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Standard-Zeitversatz des TV-Guides:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Begrenzung</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Wie schnell Playlists und TV-Guides im Hintergrund heruntergeladen werden dürfen, während Sie etwas ansehen. Die Bildqualität des Streams wird dadurch nicht beeinflusst, und die Begrenzung gilt nie, wenn Sie selbst auf Neu laden klicken.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Gilt nur, während ein Sender läuft, damit ein Hintergrund-Download die Wiedergabe nicht ruckeln lässt. Niedriger ist schonender; Keine Begrenzung ist am schnellsten.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>TV-Guide neu laden:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Playlist neu laden:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Download-Geschwindigkeit im Hintergrund:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Standardsortierung der Kategorien:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Standardsortierung der Sender:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Deinterlacing-Filter standardmäßig aktivieren</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Wenn aktiviert, wird beim Start der Wiedergabe automatisch Deinterlacing angewendet</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Wasserzeichen anzeigen</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Ein Wasserzeichen über dem Video einblenden</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Aufnahmeanzeige einblenden</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Während einer Aufnahme eine blinkende Anzeige einblenden</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>PIN löschen</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Geschützte Kategorien:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Schutz für Auswahl aufheben</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Jugendschutz-PIN ist festgelegt</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Jugendschutz-PIN ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN festlegen</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Aktuelle PIN eingeben, um sie zu löschen</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN gelöscht</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Die Jugendschutz-PIN und alle Kategorieschutzeinstellungen wurden entfernt.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>PIN eingeben, um den Schutz aufzuheben</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Die Sprache wurde auf {lang} geändert.

Die Anwendung muss neu gestartet werden, damit die Änderung wirksam wird.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Kein aktiver Stream</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Wählen Sie eine Zelle mit einem aktiven Stream.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Stream-Informationen</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Durchschnittliche Bitrate</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits pro Pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Kanallayout</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Audiokanäle</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Anzahl der Kanäle</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Alle Audiospuren</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV-Guide</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist nicht gefunden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Für diese Playlist ist keine TV-Guide-URL konfiguriert.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Konto nicht gefunden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Für dieses Konto ist keine TV-Guide-URL konfiguriert.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Element-ID fehlt; Hinzufügen nicht möglich.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Zu „Später ansehen“ hinzugefügt.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Eintrag nicht gefunden; nichts entfernt.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt abgespielt</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(keine zuletzt abgespielten Streams)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Zuletzt abgespielte Streams</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Keine zuletzt abgespielten Streams</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Stream-URL kopieren</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Kopieren in die Zwischenablage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Stream-URL kopiert</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Stream-Titel kopieren</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Aktuelle PIN eingeben</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Jugendschutz-PIN festlegen</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Neue PIN eingeben (4 Ziffern):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>PIN bestätigen:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>Die PIN muss genau 4 Ziffern haben</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Die PINs stimmen nicht überein</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Die PIN konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Jugendschutz-PIN erforderlich</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>4-stellige PIN eingeben</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Zu viele falsche PINs. Erneut versuchen in %1 s.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Zuerst PIN festlegen</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Es ist keine Jugendschutz-PIN festgelegt. Möchten Sie jetzt eine festlegen?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>PIN eingeben, um den Schutz hinzuzufügen</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Playlist nicht gefunden</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Die zuletzt geladene Playlist wurde entfernt. Bitte wählen Sie unter „Playlists verwalten“ eine neue Playlist aus.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>PIN eingeben, um die Konfiguration zu exportieren</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>Dies ist die eigene Konfigurationsdatei des Programms; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Konfiguration exportiert nach:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>Die Datei enthält Ihre Konto- und Proxy-Passwörter: Bewahren Sie sie vertraulich auf.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Die Konfiguration konnte nicht exportiert werden:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>PIN eingeben, um die Konfiguration zu importieren</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Die Konfiguration konnte nicht importiert werden:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Die Konfigurationsdatei muss ein JSON-Objekt enthalten.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>Die Einstellungen sind jetzt aktiv, konnten aber nicht gespeichert werden in:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Konfiguration erfolgreich importiert.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Noch keine Favoriten)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Zuletzt abgespielt)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Noch keine zuletzt gesehenen Sender)</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Keine Einträge unter „Später ansehen“)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>Das Xtream-Konto dieses Eintrags ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Kategorie-Stern entfernen</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Kategorie mit Stern markieren</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Jugendschutz entfernen</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Jugendschutz hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Aus „Später ansehen“ entfernen</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Zu „Später ansehen“ hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Sender suchen...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Filme suchen...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Serien suchen...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Streams durchsuchen...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Handbuch zu dieser Einstellung öffnen</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Einzelbild vor</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Einzelbild zurück</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(kein Player)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(keine Geräte)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Geschützt)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favorisierte Streams</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Cache: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Lautstärke: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Screenshot gespeichert unter %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Screenshot fehlgeschlagen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Ein funktionsreicher IPTV-Player für Live-TV-Streaming.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 ist ein Mediaplayer. Er stellt keine Sender oder Inhalte bereit, hostet keine und enthält keine.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 Die Entwickler von %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Der Lizenztext wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Audiospuren</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Playlist-Import</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Datei nicht gefunden:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Die Playlist-Datei konnte nicht importiert werden:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS erlaubt Daneth Player, eine Datei aus einer früheren Sitzung erst dann zu öffnen, wenn Sie sie erneut auswählen. Ziehen Sie die Datei auf das Fenster oder öffnen Sie sie erneut über das Menü „Datei“.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Stream öffnen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Ein weiteres, unabhängiges Player-Fenster öffnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Vollbild umschalten (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Bild-in-Bild (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiansicht (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Letzte Multiansicht wiederherstellen</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Playlists anzeigen</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favoriten anzeigen</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>„Später ansehen“ anzeigen</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globaler TV-Guide</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Heller Modus</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Wasserzeichen anzeigen</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Aufnahmeanzeige einblenden</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Schwebende Player-Symbolleiste anzeigen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Streams automatisch aufnehmen</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Aufnahmeordner öffnen</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Screenshot-Ordner öffnen</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Aufnahme mit geringer Latenz</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gepufferte Aufnahme</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Hilfe anzeigen (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>PIN eingeben, um auf diese Kategorie zuzugreifen</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Element-ID fehlt; Eintrag wird entfernt.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Kategorien sortieren</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Serie anzeigen</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filter: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filter fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Audiofilter: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Audiofilter fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Aufnahmen sind in der Multiansicht nicht verfügbar.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Beenden Sie die Multiansicht, um aufzunehmen.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>Aufnahmen sind nicht verfügbar, solange kein Stream läuft.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Spielen Sie einen Stream ab, um aufzunehmen.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Die Aufnahme konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Aufnahme fehlgeschlagen: Es wird keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Ab {position} fortsetzen? (Gesamt {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategorie: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Die ersten {shown} von {total} Treffern werden angezeigt. Geben Sie mehr ein, um die Suche einzugrenzen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Playlist neu laden</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Stream-URL:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Lokale Datei:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Mediendatei auswählen</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Mediendateien (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Bitte geben Sie eine Stream-URL ein.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Bitte wählen Sie eine lokale Datei.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Wiedergabe / Fortsetzen</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Audiospur auswählen</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Untertitelspur auswählen</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Stumm / Ton an</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Untertitel deaktivieren</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Keine Videospuren</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Keine Untertitelspuren</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Keine Untertitelspuren verfügbar</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Keine Audiospuren verfügbar</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Videospur {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: Keine</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Audiospur {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Untertitel: Keine</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Untertitel: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Bild-in-Bild ist in der Multiansicht nicht verfügbar.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Beenden Sie die Multiansicht, um PiP zu verwenden.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 Sekunden</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 Sekunden</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 Minute</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 Minute</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 Minuten</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 Minuten</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Deblocking</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Deringing</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Debanding (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Rauschen hinzufügen</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Schwarze Ränder hinzufügen</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Software-Skalierung</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Phase automatisch erkennen</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Kopfhöreroptimierung</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Lautstärkenormalisierung</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Anwendungs-Tastenkürzel</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Playlists öffnen</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Zurück zu den Kategorien</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Wiedergabe-Tastenkürzel</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Einzelbild vorwärts</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Einzelbild rückwärts</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Sendernavigation</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Tastenkürzel zum Spulen</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>-/+ 10 Sekunden springen</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>-/+ 1 Minute springen</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>-/+ 10 Minuten springen</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Lautstärke-Tastenkürzel</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Leiser / Lauter</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Lauter / Leiser</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Video-Tastenkürzel</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Untertitel durchschalten</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Audiospuren durchschalten</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Seitenverhältnis durchschalten</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Statistiken anzeigen (umschalten)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Einzelbild vorwärts</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Einzelbild rückwärts</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Springen -1 / +1 Minute</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Springen -10 / +10 Minuten</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← oder ↓/→ oder B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Playlists hinzufügen</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Öffnet die Playlist-Verwaltung, in der Sie M3U-Playlists (URL oder lokale Datei) und Xtream-API-Konten hinzufügen können.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U-Playlist</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Geben Sie eine URL ein oder wählen Sie eine lokale .m3u/.m3u8-Datei. Geben Sie ihr einen aussagekräftigen Namen.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Geben Sie Server-URL, Benutzername und Passwort ein. Der Player erkennt die Kategorien Live-TV, Filme und Serien automatisch.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Drag &amp; Drop</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Ziehen Sie .m3u-Dateien oder URLs direkt auf das Fenster, um sie sofort zu laden.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Schnellwiedergabe</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Spielen Sie jede URL oder lokale Mediendatei sofort ab, ohne sie in Ihrer Playlist-Bibliothek zu speichern.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Zuletzt geladene Playlists und Xtream-API-Konten schnell wieder öffnen.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Klicken Sie auf eine Kategorie, um ihre Sender/Streams zu sehen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Tippen Sie in das Suchfeld, um zu filtern. Bei normalen Playlists können Sie in allem, nur in Kategorien oder nur in Sendern suchen.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Klicken Sie auf die Sortierschaltfläche, um nach Playlist-Reihenfolge, A-Z, Z-A oder natürlicher Sortierung (berücksichtigt Zahlen richtig) zu ordnen.</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Klicken Sie auf die Zurück-Schaltfläche oder drücken Sie die Rücktaste, um zur vorherigen Ansicht zurückzukehren.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream-API-Navigation</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Zeigt Live-TV, Filme, Serien sowie alle Kategorien, die Sie mit einem Stern markiert haben.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Durchsuchen Sie Kategorien, dann Sender. Die EPG-Daten zeigen die aktuelle und nächste Sendung, sofern verfügbar.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Nach Kategorie durchsuchen, auf einen Film klicken, um Details (Poster, Beschreibung, Besetzung) zu sehen, dann Ansehen.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Nach Kategorie durchsuchen, eine Serie auswählen, um die Staffeln zu sehen, dann die Folgen.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Wiedergabesteuerung</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Wiedergabe-Menü / Tastenkürzel</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Das Untermenü Geschwindigkeit im Wiedergabe-Menü bietet 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x und 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Schwebende Symbolleiste</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Bewegen Sie die Maus an den unteren Rand des Videos, um die Wiedergabesteuerung einzublenden.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Enthält: Wiedergabe/Pause, Stopp, Aufnahme ein/aus, Stumm, Lautstärkeregler, Vollbild, Screenshot, Audiospur, Untertitelspur, vorheriger/nächster Sender.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Video-Menü</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Videospur auswählen, wenn mehrere verfügbar sind.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Umschalten mit F, F11 oder ESC. Auch über das Video-Menü.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Aktuelles Bild aufnehmen (wird im Screenshot-Ordner gespeichert).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Videofilter</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Entfernt Zeilensprung-Artefakte (bei IPTV standardmäßig aktiviert).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Allgemeine Verbesserung der Bildqualität.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Verringert Blockartefakte durch Kompression.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Verringert Überschwinger-Artefakte an Kanten.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Glättet Farbabstufungen in Verläufen.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Fügt einen Filmkorn-Effekt hinzu.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Fügt einen Rand um das Video hinzu.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Erzwingt Skalierung per Software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Automatische Phasenerkennung für Telecine-Material.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Audio-Menü</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Audiospur auswählen (Tastenkürzel: # oder Umschalt+3 zum Durchschalten).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Stummschaltung über die Symbolleiste oder das Kontextmenü umschalten.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Lauter/Leiser</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Lautstärke anpassen (Tastenkürzel: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Audioausgabegerät aus den verfügbaren Optionen auswählen.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Audiofilter</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Verstärkt die Stereotrennung.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Versucht, den Gesang aus Musik zu entfernen.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed für besseres Hören mit Kopfhörern.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Gleicht die Lautstärke automatisch an.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Untertitelspur auswählen oder Untertitel ausschalten.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Durchschalten</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Drücken Sie J, um durch die verfügbaren Untertitel zu schalten, Umschalt+J für rückwärts.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Bibliotheksfunktionen</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf einen Sender/Stream und wählen Sie Zu Favoriten hinzufügen.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Das Ansicht-Menü zeigt alle markierten Einträge.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Markieren Sie im Xtream-API-Modus ganze Kategorien mit einem Stern; sie erscheinen für den schnellen Zugriff in der Startansicht.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Klicken Sie auf den Detailseiten von Xtream-API-Filmen/-Serien auf Später ansehen, um sie für später zu speichern.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Später ansehen im Ansicht-Menü zeigt Ihre gespeicherten Filme und Serien.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Listet zuletzt abgespielte Sender zum schnellen erneuten Abspielen auf.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>VOD-Inhalte (Filme, Serienfolgen) merken sich Ihre Position.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Beim erneuten Öffnen werden Sie gefragt, ob Sie dort weitermachen möchten, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Aufnahme-Menü</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Wenn aktiviert, beginnt die Aufnahme automatisch mit der Wiedergabe.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Die laufende Aufnahme manuell beenden.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Öffnet den Aufnahmeordner in Ihrem Dateimanager.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Öffnet den Screenshot-Ordner.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Aufnahmemodi</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Minimale Pufferung, sofortiger Aufnahmestart. Am besten für stabile Verbindungen.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Zusätzlicher Puffer für eine gleichmäßigere Aufnahme bei instabilen Verbindungen.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Ansichtsoptionen</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 oder ESC, um den Vollbildmodus zu starten/zu beenden.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Stream-Info im Ansicht-Menü zeigt technische Details zum aktuellen Stream.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>TV-Guide im Ansicht-Menü öffnet den EPG für den aktuellen Live-Sender (sofern verfügbar).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Heller/dunkler Modus</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Zwischen hellem und dunklem Design wechseln.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Detaillierte Player-Einstellungen festlegen.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Optionen &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Zwischengespeicherte Daten löschen, darunter Senderlogos, EPG-Cache, Verlauf, Favoriten und mehr.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Legen Sie fest, was beim Start des Players passiert.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Einstellungen aus einer Sicherungsdatei laden.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Alle Einstellungen zur Sicherung oder Übertragung in eine Datei speichern.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Jugendschutz</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Geschützte Kategorien zeigen ein Schloss-Symbol und erfordern zum Ansehen die Eingabe der PIN.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Übersicht der Tastenkürzel</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Tipps &amp; Tricks</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Schneller Zugriff auf Kategorien</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Markieren Sie häufig genutzte Xtream-API-Kategorien mit einem Stern, um sie in der Startansicht anzuzeigen.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Natürliche Sortierung</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Verwenden Sie die natürliche Sortierung A-Z, um nummerierte Sender richtig zu ordnen.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf das Video, um schnell auf alle Menüoptionen zuzugreifen.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG-Aktualisierungen</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>EPG-Daten werden regelmäßig automatisch aktualisiert; eine manuelle Aktualisierung ist in den Einstellungen möglich.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Daneth Player-Hilfe</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Eine umfassende Anleitung zu allen Funktionen</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Tastenkürzel finden Sie im Hilfe-Menü.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Volltext:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 verwendet die folgende Open-Source-Software. Jede Komponente wird unter ihrer eigenen Lizenz genutzt, und die vollständigen Lizenztexte liegen der Anwendung bei.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Weitere Systembibliotheken im Paket (Mesa, PulseAudio, ALSA, X11, fontconfig und mehr) werden jeweils unter ihrer eigenen Open-Source-Lizenz genutzt. Ihre Urheberrechtshinweise liegen dem Paket bei.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Ihr Browser konnte nicht geöffnet werden. Die Adresse wurde in die Zwischenablage kopiert:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>LIVE-TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Video {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Untertitel {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (Standard)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Deinterlacing an</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Deinterlacing aus</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo an</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo aus</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Senderfehler</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Playlist importieren</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Ein Xtream-Konto mit dem Namen „%1“ ist bereits gespeichert.
Ersetzen?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Eine Playlist mit dem Namen „%1“ ist bereits gespeichert.
Ersetzen?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Playlist-Verwaltung öffnen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Aktualisierung abbrechen</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Gerade eben aktualisiert</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Vor 1 Minute aktualisiert</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Vor {n} Minuten aktualisiert</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Vor 1 Stunde aktualisiert</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Vor {n} Stunden aktualisiert</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Vor {n} Tagen aktualisiert</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Playlist auf dem Server nicht gefunden</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Der Server hat diese Zugangsdaten abgelehnt</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Der Server hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Der Server hat keine Playlist zurückgegeben</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>Die Playlist konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Download der Playlist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Playlist wird geladen...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Name der Playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Aus Datei importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV-Guide-URL automatisch erkennen</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV-Guide-URL:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Zeitversatz des TV-Guides:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (mit Port):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leer lassen für automatische Erkennung</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Playlist-Datei auswählen</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U-Dateien (*.m3u *.m3u8);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Benutzername, Passwort und Server sind erforderlich.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Bitte geben Sie einen Namen für die Playlist ein.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Bitte wählen Sie eine Playlist-Datei.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Bitte geben Sie eine M3U-URL ein.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Symbol-Cache leeren</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Dadurch werden alle zwischengespeicherten Senderlogos gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Symbol-Cache erfolgreich geleert.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Dadurch werden Ihre Daneth-Screenshots und -Videoaufnahmen dauerhaft gelöscht.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Details konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film-ID fehlt.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Filminformationen konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Filmdetails werden geladen...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Erscheinungsdatum:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Hinzugefügt:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Dateiendung:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Besetzung:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regie:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Filmdetails</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Serien-ID fehlt.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Serieninformationen konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Seriendetails werden geladen...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Seriendetails</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Staffel {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Folge {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Folge:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Ausstrahlung:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Folgendetails</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Name, Benutzername, Passwort und Server sind erforderlich.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Wählen Sie zuerst eine Kategorie, um zu suchen.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Kategorien für {kind} werden geladen...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Kategorien konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Kategorien durchsuchen...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Keine Einträge in dieser Kategorie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>{name} wird geladen...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Einträge konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Unbekannte Katalogart: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>HTTP-Proxy für alle Verbindungen verwenden</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>z. B. 127.0.0.1 oder </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>z. B. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Gespeicherte Proxys:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Gespeicherte Proxys</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Zum Speichern eines Proxys ist ein Host erforderlich.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Ungültiger Port.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy speichern</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Proxyname:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>Ein Proxy mit dem Namen „%s“ ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Wählen Sie einen gespeicherten Proxy zum Löschen aus.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy löschen</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>Gespeicherten Proxy „%s“ löschen?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Wird getestet...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host erforderlich</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>OK - IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Fehler: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>Der TV-Guide ist beschädigt: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>Die Datei ist kein TV-Guide</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>Der TV-Guide enthält keine Sender oder Sendungen</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG ist nur für Live-Streams über die Xtream API verfügbar.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Für diesen Sender sind keine TV-Guide-Einträge im Cache. Aktualisieren Sie den TV-Guide unter „Playlists verwalten“, um den Cache zu erneuern.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 Sendung (im Cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} Sendungen (im Cache)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>TV-Guide - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>Konto oder Stream-ID für EPG fehlt.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>Für diesen Sender ist derzeit kein EPG verfügbar.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} Sendungen</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>EPG konnte nicht geladen werden: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multiansicht</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Die Multiansicht ist geöffnet. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Layout ändern</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Multiansicht beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 vertikal</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2-Raster</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 links</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 oben</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2-Raster</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3-Raster</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3-Raster</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Layout der Multiansicht ändern</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Layout der Multiansicht auswählen</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>oder ein neues Layout auswählen</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Stream {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Stream ändern...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Stream entfernen</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Als aktiv festlegen (Audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Raster wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Zelle maximieren</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Keine Quellen</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>Keine Playlists oder Xtream-API-Konten eingerichtet.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Bitte fügen Sie zuerst eine Playlist oder ein Xtream-API-Konto hinzu.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Bild-in-Bild umschalten</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Multiansicht umschalten</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>der Server hat diesen Stream nicht (HTTP-Fehler %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>der Server hat den Zugriff verweigert (HTTP-Fehler %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>auf dem Server ist ein interner Fehler aufgetreten (HTTP-Fehler %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>der Server antwortete mit HTTP-Fehler %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>die Adresse des Servers wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>der Server hat keinen Videostream gesendet.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>der Server hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>der Stream konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>Dieser Sender konnte nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Verbindung zum Server wird noch hergestellt...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>Es konnte kein Audiogerät geöffnet werden: Der Stream läuft ohne Ton.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Keine Treffer)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>Die gespeicherte Jugendschutz-PIN ist beschädigt (sie ist kein Text), daher kann keine PIN damit geprüft werden. Stellen Sie config.json aus einer Sicherung wieder her, um zu entsperren.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>Die Datei ist keine Konfiguration: Ihr Text ist kein gültiges JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>Der Wert von &quot;%1&quot; in der Datei hat den falschen Typ; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Gespeichert würde die Konfiguration %1 MB belegen, mehr als die %2 MB, die eine Konfigurationsdatei fassen darf; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>Signaturschlüssel, Update-Feed und Wasserzeichen-Adresse der Datei wurden nicht übernommen: Diese Installation behält ihre eigenen.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>Der Server hat eine leere Antwort gesendet.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>Der Server hat statt Daten eine Webseite gesendet.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>Die Antwort wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>Die Antwort des Servers enthält keine Daten, die der Player lesen kann.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>Die Antwort des Servers ist nicht die angeforderte Liste.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Bereits in „Später ansehen“.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>Die Aktualisierung des TV-Programms ist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>Innerhalb einer Kategorie durchsucht die Suche nur deren Sender.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Aufnahme gespeichert unter %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>Der Ordner konnte nicht geöffnet werden. Sein Pfad wurde in die Zwischenablage kopiert:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>Die Playlist-Datei konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>Playlist-Datei nicht gefunden: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Diese Adresse ist in keiner Ihrer Wiedergabelisten oder Konten. Geben Sie die PIN ein, um sie abzuspielen</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Letzter Stream: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Multi-View: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>der Videoplayer konnte nicht so eingestellt werden, dass er die Zertifikate sicherer Server prüft, daher wurde er nicht gestartet.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Xtream-Konto hinzufügen</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Zelle {num}

Rechtsklick, um einen Stream hinzuzufügen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Zelle {num}

Laden fehlgeschlagen
Rechtsklick für neuen Versuch</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Zelle {num}

Stream nicht verfügbar
Rechtsklick zum Ändern</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>PiP schließen (zurück zum Hauptfenster)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>Die Playlist passt nicht in den freien Speicher des Cache-Ordners (%1 Bytes frei)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>Die Playlist ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Der Download der Playlist stockt: weniger als %1 Bytes pro Sekunde für %2 Sekunden</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>Die Datei ist keine Playlist</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Playlists verwalten</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Gespeicherte Playlists:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Playlist neu laden</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Diese Playlist ohne Cache erneut herunterladen</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>TV-Guide aktualisieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream-API-Konten:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Ersetzen bestätigen</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>TV-Guide wird aktualisiert...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Letzte TV-Guide-Aktualisierung:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Playlist:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Nicht zwischengespeichert</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV-Guide nicht aktualisiert</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Eine Playlist mit dem Namen „%1“ ist bereits gespeichert.
Ersetzen?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Bitte wählen Sie eine Playlist zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV-Guide-URL automatisch erkennen</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Name der Playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV-Guide-URL:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Zeitversatz des TV-Guides:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Name und URL dürfen nicht leer sein.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Bitte wählen Sie eine Playlist zum Aktualisieren aus.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Diese Playlist ist eine lokale Datei, daher gibt es nichts herunterzuladen.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Bitte wählen Sie eine Playlist zum Entfernen aus.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Playlist „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Playlist entfernt</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Die Playlist wurde entfernt und aus dem Player entladen.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream-API-Konto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (mit Port):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leer lassen für automatische Erkennung</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Benutzername, Passwort und Server sind erforderlich.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Ein Xtream-Konto mit dem Namen „%1“ ist bereits gespeichert.
Ersetzen?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Bitte wählen Sie ein Konto zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Konto nicht gefunden.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Bitte wählen Sie ein Konto zum Aktualisieren aus.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Bitte wählen Sie ein Konto aus, um dessen Infos anzuzeigen.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream-API-Info</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Infos konnten nicht abgerufen werden:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Läuft ab:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Testzugang:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Aktive Verbindungen:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>Max. Verbindungen:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Ausgabeformate:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Autorisiert:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>HTTPS-Port:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Serverzeit:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>Die Antwort des Servers enthält keine Kontoinformationen.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream-API-Kontoinfo</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Bitte wählen Sie ein Konto zum Entfernen aus.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Konto „%1“ entfernen?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>Der Server ist keine Webadresse. Geben Sie ihn als http://host:port oder https://host:port ein, zum Beispiel http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 von %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>TV-Programm wird indiziert...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Stream-Informationen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>TV-Guide wird geladen...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globaler TV-Guide</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG aktualisieren</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>EPG-Daten für diese Quelle neu herunterladen und aktualisieren</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Sendungstitel...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Nächster Tag &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Wählen Sie eine Sendung aus, um Details anzuzeigen</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Keine Playlists verfügbar.

Bitte fügen Sie zuerst eine Playlist oder ein Xtream-API-Konto hinzu
und öffnen Sie dann den TV-Guide erneut.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG-Daten werden geladen...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Bitte warten Sie, während der EPG aktualisiert wird...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG-Daten werden heruntergeladen...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Zeitüberschreitung bei der EPG-Aktualisierung.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Keine EPG-Daten verfügbar.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Die EPG-Quelle ist möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Versuchen Sie, den EPG für diese Quelle zu aktualisieren.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>EPG-Aktualisierung fehlgeschlagen:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Zeitüberschreitung bei der EPG-Aktualisierung.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>Keine EPG-Daten verfügbar.
Die EPG-Quelle ist möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Die Sender der Playlist konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Keine Sender mit EPG-Daten gefunden.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Keine Sendungen für diesen Tag.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Keine Sender im EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Sender: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Sendungsdetails</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Zeit: {start} - {end}</translation>
    </message>
</context>
</TS>
