<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Zender selecteren</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecteer een zender</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Typ om zenders te filteren...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Huidige afspeellijst</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Huidig: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Afspeellijst: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Selecteer een bron om zenders te laden...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Geen afspeellijsten of accounts ingesteld.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Zenders laden...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d zenders</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Afspeellijst niet gevonden.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Geen bron-URL voor afspeellijst.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Afspeellijst laden:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account niet gevonden.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Ongeldige accountgegevens.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Categorieën laden:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Selecteer een categorie --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorieën. Selecteer er een om de zenders te zien.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Zoeken in categorie...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Zenders laden:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Zonder categorie</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>De gids is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Het downloaden van de gids is vastgelopen: minder dan %1 bytes per seconde gedurende %2 seconden</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>De server heeft geen tv-gids teruggegeven</translation>
    </message>
</context>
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
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Er is een nieuwe versie beschikbaar: {v}. U gebruikt versie {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Kan geen nieuw spelervenster openen:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Opslaan van configuratie mislukt</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Kan de instellingen niet opslaan in:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Reden:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Favorieten en recente items worden mogelijk niet bewaard totdat dit is opgelost.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Categorie van de stream wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Deze wijzigingen konden niet worden opgeslagen en gaan verloren wanneer het venster sluit:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Aangepaste User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy gebruiken</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Opgeslagen proxy selecteren...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Bij opstarten</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Elke 6 uur</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Elke 12 uur</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Elke 24 uur</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Alleen handmatig</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Bekijk de opslag per onderdeel en wis selectief.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Afspeellijstgeschiedenis</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Recente zenders</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Later kijken</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favoriete categorieën</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Hervatposities</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache van zenderlogo&apos;s</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache van de tv-gids</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache van afspeellijsten</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafbeeldingen</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Alles opschonen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Weet u zeker dat u alle vermelde items wilt opschonen?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Hiermee worden uw Daneth-schermafbeeldingen en -video-opnamen verwijderd.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Uw opgeslagen afspeellijsten worden hiermee niet verwijderd.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Streaminfo</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Geen actieve stream in de geselecteerde cel.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Geen actieve stream.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Volgorde van afspeellijst</translation>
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
        <translation>Natuurlijk A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Natuurlijk Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Afspeellijsten</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Actie bij opstarten</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Laatste afspeellijst laden</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Laatste stream afspelen</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Laatste multiweergave herstellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Herstart vereist)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Opschonen...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Ongebruikte cachebestanden en gegevens verwijderen</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Hoe vaak een afspeellijst in de cache opnieuw wordt gedownload. Tussen de vernieuwingen door wordt hij direct uit de cache geopend.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Standaard User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Standaardverschuiving tv-gids:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Hoe snel afspeellijsten en tv-gidsen op de achtergrond mogen downloaden terwijl u iets kijkt. Dit heeft geen invloed op de beeldkwaliteit van de stream en geldt nooit wanneer u zelf op Opnieuw laden drukt.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Geldt alleen terwijl er een zender speelt, zodat een download op de achtergrond geen haperingen kan veroorzaken. Lager is rustiger; Geen limiet is het snelst.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Tv-gids opnieuw laden:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Afspeellijst opnieuw laden:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Downloadsnelheid op de achtergrond:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Standaardsortering categorieën:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Standaardsortering zenders:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Deinterlacefilter standaard inschakelen</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Indien ingeschakeld, wordt deinterlacing automatisch toegepast wanneer het afspelen begint</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Watermerk tonen</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Een watermerk over de video weergeven</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Opname-indicator tonen</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Een knipperende indicator tonen wanneer er wordt opgenomen</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>PIN-code wissen</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Beveiligde categorieën:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Beveiliging van selectie verwijderen</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Ouderlijke PIN-code is ingesteld</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Ouderlijke PIN-code is niet ingesteld</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN-code wijzigen</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN-code instellen</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Voer de huidige PIN-code in om deze te wissen</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN-code gewist</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>De ouderlijke PIN-code en alle categoriebeveiligingen zijn verwijderd.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Voer de PIN-code in om de beveiliging te verwijderen</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Taal gewijzigd in {lang}.

De toepassing moet opnieuw worden gestart om de wijziging door te voeren.

Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Herstart vereist</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Geen actieve stream</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Selecteer een cel met een actieve stream.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Streaminformatie</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Gemiddelde bitrate</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Pixelformaat</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits per pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Audiokanalen</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Aantal kanalen</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Alle audiosporen</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sporen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Tv-gids</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Afspeellijst niet gevonden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Er is geen tv-gids-URL ingesteld voor deze afspeellijst.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account niet gevonden.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Er is geen tv-gids-URL ingesteld voor dit account.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Nu bezig</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Item-ID ontbreekt; kan niet toevoegen.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Toegevoegd aan Later kijken.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Item niet gevonden; niets verwijderd.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Laatst afgespeeld</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(geen recente streams)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Recente streams</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Geen recente streams</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Stream-URL kopiëren</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Kan niet naar het klembord kopiëren.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Stream-URL gekopieerd</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Streamtitel kopiëren</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Voer de huidige PIN-code in</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Ouderlijke PIN-code instellen</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Voer een nieuwe PIN-code in (4 cijfers):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Bevestig de PIN-code:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>De PIN-code moet precies 4 cijfers bevatten</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>De PIN-codes komen niet overeen</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>De PIN-code kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN-code invoeren</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Ouderlijke PIN-code vereist</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Voer de 4-cijferige PIN-code in</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Onjuiste PIN-code</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Te veel onjuiste pincodes. Probeer het over %1 s opnieuw.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Stel eerst een PIN-code in</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Er is geen ouderlijke PIN-code ingesteld. Wilt u er nu een instellen?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Voer de PIN-code in om beveiliging toe te voegen</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Afspeellijst niet gevonden</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>De laatst geladen afspeellijst is verwijderd. Selecteer een nieuwe afspeellijst via Afspeellijsten beheren.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-bestanden (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>Voer de PIN-code in om de configuratie te exporteren</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Configuratie exporteren</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>Dit is het eigen configuratiebestand van het programma; kies een ander bestand.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuratie geëxporteerd naar:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>Het bestand bevat de wachtwoorden van uw accounts en proxy&apos;s: houd het privé.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Kan de configuratie niet exporteren:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>Voer de PIN-code in om de configuratie te importeren</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Configuratie importeren</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Kan de configuratie niet importeren:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Het configuratiebestand moet een JSON-object bevatten.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>De instellingen zijn nu in gebruik, maar konden niet worden opgeslagen in:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuratie geïmporteerd.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Nog geen favorieten)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Laatst afgespeeld)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Nog geen recente zenders)</translation>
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
        <translation>(Geen items om later te kijken)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>Het Xtream-account van dit item is niet meer opgeslagen.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Ster van categorie verwijderen</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Categorie een ster geven</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Ouderlijk toezicht verwijderen</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ouderlijk toezicht toevoegen</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Verwijderen uit Later kijken</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Toevoegen aan Later kijken</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Zenders zoeken...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Films zoeken...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Series zoeken...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Streams zoeken...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>De handleiding voor deze instelling openen</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Beeld vooruit</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Beeld terug</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale snelheid</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spoor</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacen</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Uitvoerapparaat</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(geen speler)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(geen apparaten)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Beveiligd)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle zenders</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favoriete streams</translation>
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
        <translation>Volume: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Schermafbeelding opgeslagen in %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Schermafbeelding mislukt</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Een veelzijdige IPTV-speler voor het streamen van live tv.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 is een mediaspeler. Het programma levert, host of bevat geen zenders of inhoud.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 De ontwikkelaars van %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licenties van derden</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>De licentietekst is niet gevonden.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback versturen</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Geen audiosporen</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Afspeellijst importeren</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Bestand niet gevonden:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Kan het afspeellijstbestand niet importeren:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS laat Daneth Player een bestand uit een eerdere sessie pas openen nadat u het opnieuw hebt gekozen. Sleep het bestand naar het venster of open het opnieuw via het menu Bestand.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Stream openen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Nog een onafhankelijk spelervenster openen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Volledig scherm aan/uit (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Beeld-in-beeld (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiweergave (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Laatste multiweergave herstellen</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Afspeellijsten weergeven</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorieten weergeven</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>&apos;Later kijken&apos; weergeven</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Algemene tv-gids</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Lichte modus</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Donkere modus</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Watermerk tonen</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Opname-indicator tonen</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Zwevende werkbalk van speler tonen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Streams automatisch opnemen</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Map met opnamen openen</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Map met schermafbeeldingen openen</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Opname met lage latentie</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gebufferde opname</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Help weergeven (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Voer de PIN-code in om deze categorie te openen</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Item-ID ontbreekt; item wordt verwijderd.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Categorieën sorteren</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Zenders sorteren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Serie bekijken</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Kijken</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filters: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filter mislukt: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Audiofilters: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Audiofilter mislukt: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Opnemen is niet beschikbaar in multiweergave.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Verlaat multiweergave om op te nemen.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>Opnemen is niet beschikbaar zolang er geen stream speelt.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Speel een stream af om op te nemen.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>De opname kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Opname mislukt: er wordt geen bestand geschreven.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Hervatten vanaf {position}? (Totaal {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Afspelen hervatten</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categorie: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>De eerste {shown} van {total} resultaten worden getoond. Typ verder om de zoekopdracht te verfijnen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Afspeellijst opnieuw laden</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Stream-URL:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Lokaal bestand:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Mediabestand selecteren</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Mediabestanden (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Voer een stream-URL in.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Kies een lokaal bestand.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Afspelen / Hervatten</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Audiospoor selecteren</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Ondertitelspoor selecteren</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Dempen / Dempen opheffen</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Vorige zender</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Volgende zender</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Ondertitels uitschakelen</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Geen videosporen</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Geen ondertitelsporen</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Geen ondertitelsporen beschikbaar</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Geen audiosporen beschikbaar</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Videospoor {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: geen</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Audiospoor {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Ondertitels: geen</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Ondertitels: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Beeld-in-beeld</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Beeld-in-beeld is niet beschikbaar in multiweergave.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Verlaat multiweergave om PiP te gebruiken.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 seconden</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 seconden</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuut</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuut</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minuten</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minuten</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Nabewerking</translation>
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
        <translation>Ruis toevoegen</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Zwarte randen toevoegen</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Softwareschaling</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Fase automatisch detecteren</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimalisatie voor hoofdtelefoon</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Volumenormalisatie</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Sneltoetsen van de toepassing</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Afspeellijsten openen</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Terug naar categorieën</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Sneltoetsen voor afspelen</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Beeld voor beeld vooruit</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Beeld voor beeld terug</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Zendernavigatie</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Volgende zender</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorige zender</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Sneltoetsen voor spoelen</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>-/+ 10 seconden verspringen</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>-/+ 1 minuut verspringen</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>-/+ 10 minuten verspringen</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Sneltoetsen voor volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Volume omlaag / omhoog</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Volume omhoog / omlaag</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Sneltoetsen voor video</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Ondertitels doorlopen</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Audiosporen doorlopen</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Beeldverhouding doorlopen</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Statistieken tonen (aan/uit)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Beeld vooruit</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Beeld terug</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Spoelen -1 / +1 minuut</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Spoelen -10 / +10 minuten</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← of ↓/→ of B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Afspeellijsten toevoegen</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Opent het afspeellijstbeheer, waar u M3U-afspeellijsten (URL of lokaal bestand) en Xtream API-accounts kunt toevoegen.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U-afspeellijst</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Voer een URL in of kies een lokaal .m3u/.m3u8-bestand. Geef het een herkenbare naam.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Voer de server-URL, gebruikersnaam en het wachtwoord in. De speler herkent automatisch de categorieën Live tv, Films en Series.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Slepen &amp; neerzetten</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Sleep .m3u-bestanden of URL&apos;s rechtstreeks naar het venster om ze meteen te laden.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Snel afspelen</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Speel elke URL of elk lokaal mediabestand direct af zonder het in uw afspeellijstbibliotheek op te slaan.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Open recent geladen afspeellijsten en Xtream API-accounts snel opnieuw.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Klik op een categorie om de zenders/streams te zien.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Typ in het zoekvak om te filteren. Bij gewone afspeellijsten kiest u of u in alles, alleen in categorieën of alleen in zenders zoekt.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Klik op de knop Sorteren om te ordenen op volgorde van de afspeellijst, A-Z, Z-A of natuurlijke sortering (die getallen goed verwerkt).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Klik op de knop Terug of druk op Backspace om naar de vorige weergave terug te gaan.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream API-navigatie</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Toont Live tv, Films, Series en alle favoriete categorieën die u met een ster hebt gemarkeerd.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live tv</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Blader door categorieën en daarna door zenders. EPG-gegevens tonen het huidige en volgende programma, indien beschikbaar.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Blader per categorie, klik op een film voor de details (poster, beschrijving, cast) en daarna op Bekijken.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Blader per categorie, kies een serie om de seizoenen te zien en daarna de afleveringen.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Afspeelbediening</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Afspelen / sneltoetsen</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Het submenu Snelheid in het menu Afspelen biedt de snelheden 0.25x, 0.5x, 0.75x, 1x (normaal), 1.25x, 1.5x en 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Zwevende werkbalk</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Beweeg de muis naar de onderkant van de video om de afspeelbediening te tonen.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Bevat: Afspelen/Pauzeren, Stoppen, opnemen aan/uit, Dempen, volumeschuif, Volledig scherm, Schermafbeelding, audiospoor, ondertitelspoor, vorige/volgende zender.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video-instellingen</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Video</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Kies het videospoor als er meerdere beschikbaar zijn.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Schakelen met F, F11 of ESC. Ook via het menu Video.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Legt het huidige beeld vast (opgeslagen in de map voor schermafbeeldingen).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Videofilters</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Verwijdert interlacing-artefacten (standaard ingeschakeld voor IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Algemene verbetering van de beeldkwaliteit.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Vermindert blokartefacten door compressie.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Vermindert ringing-artefacten langs randen.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Maakt kleurbanden in verlopen vloeiender.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Voegt een filmkorreleffect toe.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Voegt een rand rond de video toe.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Dwingt schalen via software af.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Automatische fasedetectie voor getelecinede beelden.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Kies het audiospoor (sneltoets: # of Shift+3 om te wisselen).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Zet het geluid aan of uit via de werkbalk of het contextmenu.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Volume omhoog/omlaag</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Pas het volume aan (sneltoetsen: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Kies het audio-uitvoerapparaat uit de beschikbare opties.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Audiofilters</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Versterkt de stereoscheiding.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Probeert de zang uit muziek te verwijderen.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed voor beter luisteren met een koptelefoon.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Egaliseert het volume automatisch.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Kies een ondertitelspoor of schakel ondertitels uit.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Druk op J om door de beschikbare ondertitels te bladeren, Shift+J om terug te bladeren.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Bibliotheekfuncties</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Klik met de rechtermuisknop op een zender/stream en kies Toevoegen aan favorieten.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Het menu Beeld toont alle items met een ster.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Markeer in de Xtream API-modus hele categorieën met een ster; ze verschijnen in de hoofdweergave voor snelle toegang.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Klik op de detailpagina&apos;s van Xtream API-films/-series op Later kijken om ze voor later te bewaren.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Later kijken in het menu Beeld toont uw bewaarde films en series.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Toont recent afgespeelde zenders om ze snel opnieuw af te spelen.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>VOD-inhoud (films, afleveringen van series) onthoudt uw positie.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Bij het opnieuw openen wordt u gevraagd of u wilt verdergaan waar u gebleven was.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Opname</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Indien ingeschakeld, begint de opname automatisch zodra het afspelen start.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Stopt de huidige opname handmatig.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Opent de opnamemap in uw bestandsbeheerder.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Opent de map met schermafbeeldingen.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Opnamemodi</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Minimale buffering, opname start meteen. Het beste voor stabiele verbindingen.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Extra cache voor een vloeiendere opname bij instabiele verbindingen.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 of ESC om volledig scherm te openen/sluiten.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Streaminfo in het menu Beeld toont technische details van de huidige stream.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Tv-gids in het menu Beeld opent de EPG van de huidige livezender (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Lichte/donkere modus</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Wisselen tussen het lichte en het donkere thema.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Stel de spelerinstellingen in detail in.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opties &amp; configuratie</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Wist gegevens in de cache, zoals zenderlogo&apos;s, EPG-cache, geschiedenis, favorieten en meer.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Kies wat er gebeurt als de speler start.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Laadt instellingen uit een back-upbestand.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Slaat alle instellingen op in een bestand voor back-up of overdracht.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Ouderlijk toezicht</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Beveiligde categorieën tonen een slotje en vragen om de pincode om ze te bekijken.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Overzicht van sneltoetsen</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Tips &amp; trucs</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Snel naar categorieën</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Markeer veelgebruikte Xtream API-categorieën met een ster om ze in de hoofdweergave te tonen.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Natuurlijke sortering</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Gebruik de natuurlijke sortering A-Z om genummerde zenders goed te ordenen.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Klik met de rechtermuisknop op de video voor snelle toegang tot alle menuopties.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG-updates</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>EPG-gegevens worden regelmatig automatisch bijgewerkt; handmatig vernieuwen kan in de voorkeuren.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Daneth Player Help</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Een uitgebreide gids voor alle functies</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Zie het menu Help voor sneltoetsen.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Volledige tekst:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 is gebouwd met de volgende opensourcesoftware. Elk onderdeel wordt gebruikt onder zijn eigen licentie, en de volledige licentieteksten worden met de applicatie meegeleverd.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Andere systeembibliotheken in het pakket (Mesa, PulseAudio, ALSA, X11, fontconfig en meer) worden elk gebruikt onder hun eigen opensourcelicentie. Hun auteursrechtvermeldingen zijn in het pakket opgenomen.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Uw browser kon niet worden geopend. Het adres is naar het klembord gekopieerd:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>LIVE TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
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
        <translation>Ondertitel {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (standaard)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Deinterlacen aan</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Deinterlacen uit</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo aan</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo uit</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Zenderfout</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Afspeellijst importeren</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Er is al een Xtream-account met de naam &apos;%1&apos; opgeslagen.
Vervangen?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Er is al een afspeellijst met de naam &apos;%1&apos; opgeslagen.
Vervangen?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>De afspeellijstbeheerder openen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Vernieuwen stoppen</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Zojuist bijgewerkt</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 minuut geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} minuten geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 uur geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} uur geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} dagen geleden bijgewerkt</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Afspeellijst niet gevonden op de server</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>De server heeft deze inloggegevens geweigerd</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>De server reageerde niet</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Kan de server niet bereiken</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>De server gaf geen afspeellijst terug</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Vernieuwen mislukt</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>De afspeellijst kon niet worden weergegeven.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Downloaden van afspeellijst mislukt:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Afspeellijst laden...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Vernieuwen gestopt</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Naam van afspeellijst:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importeren uit bestand</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Tv-gids-URL automatisch detecteren</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>Tv-gids-URL:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Verschuiving tv-gids:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (met poort):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leeg laten voor automatische detectie</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Afspeellijstbestand kiezen</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U-bestanden (*.m3u *.m3u8);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Gebruikersnaam, wachtwoord en server zijn verplicht.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Voer een naam voor de afspeellijst in.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Kies een afspeellijstbestand.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Voer een M3U-URL in.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Pictogramcache wissen</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Hiermee worden alle zenderlogo&apos;s in de cache verwijderd. Doorgaan?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Pictogramcache gewist.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Hiermee worden uw Daneth-schermafbeeldingen en -video-opnamen definitief verwijderd.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Kan de details niet laden:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film-ID ontbreekt.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Kan de filminformatie niet laden:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Filmdetails laden...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Verschenen:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Beoordeling:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Toegevoegd:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Cast:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regisseur:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Filmdetails</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Serie-ID ontbreekt.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Kan de serie-informatie niet laden:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Seriedetails laden...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Seriedetails</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Seizoen {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Aflevering {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Aflevering:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Uitgezonden op:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Afleveringsdetails</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Naam, gebruikersnaam, wachtwoord en server zijn verplicht.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Kies eerst een categorie om te zoeken.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Categorieën voor {kind} laden...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Kan de categorieën niet laden:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Categorieën zoeken...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Geen items in deze categorie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>{name} laden...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Kan de items niet laden:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Onbekend catalogustype: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>HTTP-proxy gebruiken voor alle verbindingen</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>bijv. 127.0.0.1 of </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>bijv. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Opgeslagen proxy&apos;s:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Opgeslagen proxy&apos;s</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Een host is vereist om een proxy op te slaan.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Ongeldige poort.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy opslaan</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Proxynaam:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>Er bestaat al een proxy met de naam &quot;%s&quot;. Overschrijven?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Selecteer een opgeslagen proxy om te verwijderen.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy verwijderen</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>Opgeslagen proxy &quot;%s&quot; verwijderen?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testen...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Ongeldige poort</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host vereist</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>OK - IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Fout: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Time-out bij verbinding</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbinding geweigerd</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>De tv-gids is beschadigd: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>Het bestand is geen tv-gids</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>De tv-gids bevat geen zenders of programma&apos;s</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG is alleen beschikbaar voor livestreams via de Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Geen tv-gidsgegevens in de cache voor deze zender. Werk de tv-gids bij via Afspeellijsten beheren om de cache te vernieuwen.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programma (in cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programma&apos;s (in cache)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Tv-gids - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>Account of stream-ID ontbreekt voor EPG.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>Op dit moment is er geen EPG beschikbaar voor deze zender.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} programma&apos;s</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>Laden van EPG mislukt: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multiweergave</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Multiweergave is geopend. Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Indeling wijzigen</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Multiweergave verlaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontaal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 verticaal</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2-raster</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 links</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 boven</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2-raster</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3-raster</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3-raster</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Indeling van multiweergave wijzigen</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Indeling van multiweergave selecteren</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>of selecteer een nieuwe indeling</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Stream {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Stream wijzigen...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Stream verwijderen</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Instellen als actief (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Raster herstellen</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Cel maximaliseren</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Geen bronnen</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>Geen afspeellijsten of Xtream API-accounts ingesteld.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Voeg eerst een afspeellijst of Xtream API-account toe.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Beeld-in-beeld aan/uit</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Multiweergave aan/uit</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Help weergeven</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>de server heeft deze stream niet (HTTP-fout %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>de server weigerde de toegang (HTTP-fout %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>de server had een interne fout (HTTP-fout %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>de server antwoordde met HTTP-fout %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>de server weigerde de verbinding.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>het adres van de server is niet gevonden.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>de server stuurde geen videostream.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>de server antwoordde niet.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>de stream kon niet worden geopend.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>Dit kanaal kon niet worden afgespeeld: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Nog steeds verbinding maken met de server...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>Er kon geen geluidsapparaat worden geopend: de stream speelt zonder geluid.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Geen resultaten)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>De opgeslagen ouderlijke pincode is beschadigd (het is geen tekst), dus geen enkele pincode kan ermee worden gecontroleerd. Zet config.json terug uit een back-up om te ontgrendelen.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>Het bestand is geen configuratie: de tekst is geen geldige JSON.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>De waarde van &quot;%1&quot; in het bestand heeft het verkeerde type; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Opgeslagen zou de configuratie %1 MB innemen, meer dan de %2 MB die een configuratiebestand mag bevatten; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>De ondertekeningssleutels, updatefeed en watermerkadres uit het bestand zijn niet overgenomen: deze installatie houdt haar eigen.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>De server stuurde een leeg antwoord.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>De server stuurde een webpagina in plaats van gegevens.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>Het antwoord werd afgebroken.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>Het antwoord van de server bevat geen gegevens die de speler kan lezen.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>De server heeft de gebruikersnaam of het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>Het antwoord van de server is niet de gevraagde lijst.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Staat al in Later bekijken.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>Het bijwerken van de tv-gids is mislukt:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>Binnen een categorie doorzoekt de zoekfunctie alleen de zenders daarvan.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Opname opgeslagen in %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link openen</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>De map kon niet worden geopend. Het pad is naar het klembord gekopieerd:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>Het afspeellijstbestand kon niet worden geopend:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>Afspeellijstbestand niet gevonden: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Dit adres staat in geen van uw afspeellijsten of accounts. Voer de pincode in om het af te spelen</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Laatste stream: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Multi-View: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categorie: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>de videospeler kon niet worden ingesteld om de certificaten van beveiligde servers te controleren en is daarom niet gestart.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>%1 wijzigen</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Xtream-account toevoegen</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Afspeellijst toevoegen</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Cel {num}

Klik met rechts om een stream toe te voegen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Opnieuw verbinden...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Cel {num}

Laden mislukt
Klik met rechts om het opnieuw te proberen</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Cel {num}

Stream niet beschikbaar
Klik met rechts om te wijzigen</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>PiP sluiten (terug naar het hoofdvenster)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Beeld-in-beeld</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>De afspeellijst past niet in de vrije ruimte van de cachemap (%1 bytes vrij)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>De afspeellijst is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Het downloaden van de afspeellijst is vastgelopen: minder dan %1 bytes per seconde gedurende %2 seconden</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>Het bestand is geen afspeellijst</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Afspeellijsten beheren</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Opgeslagen afspeellijsten:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Afspeellijst opnieuw laden</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Deze afspeellijst opnieuw downloaden zonder de cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Tv-gids bijwerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Afspeellijsten</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API-accounts:</translation>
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
        <translation>Geen selectie</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Vervangen bevestigen</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Tv-gids bijwerken...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Laatste update tv-gids:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Afspeellijst:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Niet in cache</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Tv-gids niet bijgewerkt</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Er is al een afspeellijst met de naam &apos;%1&apos; opgeslagen.
Vervangen?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Selecteer een afspeellijst om te bewerken.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Afspeellijst bewerken</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Tv-gids-URL automatisch detecteren</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Naam van afspeellijst:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U-URL:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>Tv-gids-URL:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Verschuiving tv-gids:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Naam en URL mogen niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Selecteer een afspeellijst om bij te werken.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Deze afspeellijst is een lokaal bestand, dus er valt niets te downloaden.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Selecteer een afspeellijst om te verwijderen.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Afspeellijst &apos;%1&apos; verwijderen?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Afspeellijst verwijderd</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>De afspeellijst is verwijderd en uit de speler gehaald.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API-account</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (met poort):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Leeg laten voor automatische detectie</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Gebruikersnaam, wachtwoord en server zijn verplicht.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Er is al een Xtream-account met de naam &apos;%1&apos; opgeslagen.
Vervangen?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Selecteer een account om te bewerken.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account niet gevonden.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Selecteer een account om bij te werken.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Selecteer een account om de informatie te bekijken.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API-info</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Kan de informatie niet ophalen:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Verloopt:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Proefperiode:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Actieve verbindingen:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>Max. verbindingen:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Aangemaakt:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Uitvoerformaten:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Geautoriseerd:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Bericht:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>HTTPS-poort:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Servertijd:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>Het antwoord van de server bevat geen accountinformatie.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream API-accountinfo</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Selecteer een account om te verwijderen.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Account &apos;%1&apos; verwijderen?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>De server heeft de gebruikersnaam of het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>De server is geen webadres. Voer hem in als http://host:port of https://host:port, bijvoorbeeld http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 van %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>Tv-gids wordt geïndexeerd...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Streaminformatie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Tv-gids laden...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Algemene tv-gids</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG vernieuwen</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>EPG-gegevens voor deze bron opnieuw downloaden en vernieuwen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Programmatitel...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Vorige dag</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Volgende dag &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Selecteer een programma om de details te bekijken</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Afspeellijst: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Geen afspeellijsten beschikbaar.

Voeg eerst een afspeellijst of Xtream API-account toe
en open daarna de tv-gids opnieuw.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG-gegevens laden...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Even geduld, de EPG wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG-gegevens downloaden...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Time-out bij het bijwerken van de EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Geen EPG-gegevens beschikbaar.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>De EPG-bron is mogelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Probeer de EPG voor deze bron te vernieuwen.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Vernieuwen van EPG mislukt:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Time-out bij het vernieuwen van de EPG.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>Geen EPG-gegevens beschikbaar.
De EPG-bron is mogelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Kan de zenders van de afspeellijst niet laden.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Geen zenders met EPG-gegevens gevonden.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Geen programma&apos;s voor deze dag.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Geen zenders in de EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Zender: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Programmadetails</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Tijd: {start} - {end}</translation>
    </message>
</context>
</TS>
