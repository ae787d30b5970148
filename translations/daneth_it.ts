<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Seleziona canale</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleziona un canale</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Sorgente:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Digita per filtrare i canali...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Playlist corrente</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Corrente: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Playlist: {name}</translation>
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
        <translation>Seleziona una sorgente per caricare i canali...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Nessuna playlist o account configurato.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Caricamento canali...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d canali</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist non trovata.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Nessun URL di origine per la playlist.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Caricamento playlist:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account non trovato.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenziali dell&apos;account non valide.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Caricamento categorie:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Seleziona una categoria --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorie. Selezionane una per vedere i canali.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Cerca nella categoria...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Caricamento canali:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Senza categoria</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>La guida supera %1 MiB</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Il download della guida si è bloccato: meno di %1 byte al secondo per %2 secondi</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Il server non ha restituito alcuna guida TV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema di installazione</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Impossibile avviare Daneth Player perché non è stato possibile caricare il componente video (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Reinstalla Daneth Player.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>È disponibile una nuova versione: {v}. Stai usando la versione {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuovo player</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Impossibile aprire una nuova finestra del player:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Salvataggio della configurazione non riuscito</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Impossibile salvare le impostazioni in:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Preferiti e recenti potrebbero non essere conservati finché il problema non viene risolto.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Verifica della categoria dello stream...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Queste modifiche non sono state salvate e andranno perse alla chiusura della finestra:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personalizzato</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usa proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleziona proxy salvato...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>All&apos;avvio</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Ogni 24 ore</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Solo manualmente</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Visualizza lo spazio occupato per sezione e cancella in modo selettivo.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Cronologia playlist</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canali recenti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Guarda più tardi</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorie preferite</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posizioni di ripresa</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache dei loghi dei canali</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache della guida TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache delle playlist</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Pulisci tutto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Vuoi davvero pulire tutti gli elementi elencati?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Verranno eliminati gli screenshot e le registrazioni video di Daneth.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Le playlist salvate non verranno eliminate.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Nessuno stream attivo nella cella selezionata.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Nessuno stream attivo.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordine della playlist</translation>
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
        <translation>A - Z naturale</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Z - A naturale</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Azione all&apos;avvio</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Carica l&apos;ultima playlist</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Riproduci l&apos;ultimo stream</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Ripristina l&apos;ultima multivista</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Riavvio necessario)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Pulizia...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Rimuovi file di cache e dati inutilizzati</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Ogni quanto una playlist in cache viene scaricata di nuovo. Tra un aggiornamento e l&apos;altro si apre istantaneamente dalla cache.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent predefinito:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Scostamento predefinito della guida TV:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Velocità con cui playlist e guide TV possono essere scaricate in background mentre guardi qualcosa. Non influisce sulla qualità dell&apos;immagine dello stream e non si applica mai quando premi tu stesso Ricarica.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Si applica solo mentre è in riproduzione un canale, così un download in background non può farlo scattare. Più basso è più delicato; Nessun limite è il più veloce.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Ricaricamento della guida TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Ricaricamento della playlist:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocità di download in background:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Ordinamento predefinito delle categorie:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Ordinamento predefinito dei canali:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Attiva il filtro di deinterlacciamento per impostazione predefinita</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Se attivo, il deinterlacciamento viene applicato automaticamente all&apos;avvio della riproduzione</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Mostra filigrana</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Mostra una filigrana sovrapposta al video</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostra indicatore di registrazione</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostra un indicatore lampeggiante durante la registrazione</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Cancella PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorie protette:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Rimuovi la protezione dalle selezionate</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Il PIN parentale è impostato</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Il PIN parentale non è impostato</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Cambia PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Imposta PIN</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Inserisci il PIN attuale per cancellarlo</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN cancellato</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Il PIN parentale e tutte le protezioni delle categorie sono stati rimossi.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Inserisci il PIN per rimuovere la protezione</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Lingua cambiata in {lang}.

È necessario riavviare l&apos;applicazione perché la modifica abbia effetto.

Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Nessuno stream attivo</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Seleziona una cella con uno stream attivo.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informazioni sullo stream</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Bitrate medio</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato pixel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bit per pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canali audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Numero di canali</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Tutte le tracce audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist non trovata.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Nessun URL della guida TV configurato per questa playlist.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account non trovato.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Nessun URL della guida TV configurato per questo account.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>In onda</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>ID dell&apos;elemento mancante; impossibile aggiungere.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Aggiunto a Guarda più tardi.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Voce non trovata; nulla è stato rimosso.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ultima riproduzione</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(nessuno stream recente)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Stream recenti</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Nessuno stream recente</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copia URL dello stream</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Impossibile copiare negli appunti.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL dello stream copiato</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copia titolo dello stream</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Inserisci il PIN attuale</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Imposta PIN parentale</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Inserisci il nuovo PIN (4 cifre):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Conferma PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>Il PIN deve essere di esattamente 4 cifre</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>I PIN non corrispondono</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Impossibile memorizzare il PIN.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Inserisci PIN</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>PIN parentale richiesto</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Inserisci il PIN di 4 cifre</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN errato</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Troppi PIN errati. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Imposta prima un PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Nessun PIN parentale impostato. Vuoi impostarne uno ora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Inserisci il PIN per aggiungere la protezione</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Playlist non trovata</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>L&apos;ultima playlist caricata è stata rimossa. Seleziona una nuova playlist da Gestisci playlist.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>Inserisci il PIN per esportare la configurazione</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>Questo è il file di configurazione del programma stesso; scegli un altro file.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configurazione esportata in:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>Il file contiene le password degli account e dei proxy: conservalo in modo riservato.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Impossibile esportare la configurazione:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>Inserisci il PIN per importare la configurazione</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Impossibile importare la configurazione:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Il file di configurazione deve contenere un oggetto JSON.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>Le impostazioni sono ora in uso, ma non è stato possibile salvarle in:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configurazione importata correttamente.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Ancora nessun preferito)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Ultima riproduzione)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Ancora nessun canale recente)</translation>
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
        <translation>(Nessun elemento da guardare più tardi)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>L&apos;account Xtream di questa voce non è più salvato.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Rimuovi stella dalla categoria</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Aggiungi stella alla categoria</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Rimuovi protezione parentale</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Aggiungi protezione parentale</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Rimuovi da Guarda più tardi</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Aggiungi a Guarda più tardi</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Cerca canali...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Cerca film...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Cerca serie...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Cerca stream...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Apri il manuale per questa impostazione</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlaccia</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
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
        <translation>Muto</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(nessun player)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(nessun dispositivo)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protetta)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Stream preferiti</translation>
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
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Screenshot salvato in %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Screenshot non riuscito</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Un player IPTV ricco di funzioni per guardare la TV in diretta.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 è un lettore multimediale. Non fornisce, ospita né include alcun canale o contenuto.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 Gli sviluppatori di %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Impossibile trovare il testo della licenza.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importazione playlist</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>File non trovato:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Impossibile importare il file della playlist:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS consente a Daneth Player di aprire un file di una sessione precedente solo dopo che lo hai scelto di nuovo. Trascina il file sulla finestra oppure riaprilo dal menu File.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Apri stream</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Apri un&apos;altra finestra del player indipendente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Attiva/disattiva schermo intero (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Picture-in-Picture (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multivista (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Ripristina l&apos;ultima multivista</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Visualizza playlist</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Visualizza preferiti</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Visualizza &quot;Guarda più tardi&quot;</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guida TV globale</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modalità chiara</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Mostra filigrana</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostra indicatore di registrazione</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostra barra degli strumenti mobile del player</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Registra gli stream automaticamente</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Apri cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Apri cartella degli screenshot</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Registrazione a bassa latenza</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Registrazione con buffer</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Visualizza aiuto (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Inserisci il PIN per accedere a questa categoria</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>ID dell&apos;elemento mancante; la voce verrà rimossa.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordina categorie</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Visualizza serie</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivati</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtri: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filtro non riuscito: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtri audio: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Filtro audio non riuscito: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>La registrazione non è disponibile in modalità multivista.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Esci dalla multivista per registrare.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>La registrazione non è disponibile quando non è in riproduzione alcuno stream.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Riproduci uno stream per registrare.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Impossibile avviare la registrazione.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Registrazione non riuscita: nessun file in scrittura.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Riprendere da {position}? (Totale {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Riprendi riproduzione</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoria: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Vengono mostrati i primi {shown} di {total} risultati. Digita altro per restringere la ricerca.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Ricarica playlist</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL dello stream:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>File locale:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Seleziona file multimediale</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>File multimediali (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Inserisci l&apos;URL di uno stream.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Scegli un file locale.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Riproduci / Riprendi</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Avvia/interrompi registrazione</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Seleziona traccia audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Seleziona traccia sottotitoli</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Disattiva / attiva audio</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Disattiva sottotitoli</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Nessuna traccia video</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Nessuna traccia di sottotitoli</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Nessuna traccia di sottotitoli disponibile</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Nessuna traccia audio disponibile</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Traccia video {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: nessuno</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Traccia audio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Sottotitoli: nessuno</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Sottotitoli: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Picture-in-Picture</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Il PiP non è disponibile in modalità multivista.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Esci dalla multivista per usare il PiP.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 secondi</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 secondi</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuto</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuto</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minuti</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minuti</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Post-elaborazione</translation>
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
        <translation>Aggiungi rumore</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Aggiungi bordi neri</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Ridimensionamento software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Rilevamento automatico della fase</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Ottimizzazione per cuffie</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalizzazione del volume</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Scorciatoie dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Apri playlist</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Torna alle categorie</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Scorciatoie di riproduzione</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avanza di un fotogramma</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Indietro di un fotogramma</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navigazione tra i canali</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Scorciatoie di ricerca temporale</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Salta -/+ 10 secondi</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Salta -/+ 1 minuto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Salta -/+ 10 minuti</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Scorciatoie del volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Abbassa / alza volume</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Alza / abbassa volume</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Scorciatoie video</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Scorri i sottotitoli</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Scorri le tracce audio</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Scorri le proporzioni</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostra statistiche (attiva/disattiva)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Salta -1 / +1 minuto</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Salta -10 / +10 minuti</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← oppure ↓/→ oppure B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Aggiungere playlist</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Apre il gestore delle playlist, dove puoi aggiungere playlist M3U (URL o file locale) e account Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Inserisci un URL o scegli un file .m3u/.m3u8 locale. Dagli un nome facile da riconoscere.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Inserisci l&apos;URL del server, il nome utente e la password. Il player rileverà automaticamente le categorie TV in diretta, Film e Serie.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Trascina &amp; rilascia</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Trascina file .m3u o URL direttamente sulla finestra per caricarli subito.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Riproduzione rapida</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Riproduci subito qualsiasi URL o file multimediale locale senza salvarlo nella tua libreria di playlist.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Riapri rapidamente le playlist e gli account Xtream API caricati di recente.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Fai clic su una categoria per vederne i canali/gli stream.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Scrivi nella casella di ricerca per filtrare. Per le playlist normali, scegli se cercare in tutto, solo nelle categorie o solo nei canali.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Fai clic sul pulsante Ordina per ordinare secondo l&apos;ordine della playlist, A-Z, Z-A o in ordine naturale (che gestisce correttamente i numeri).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Fai clic sul pulsante Indietro o premi Backspace per tornare alla vista precedente.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navigazione Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Mostra TV in diretta, Film, Serie e le categorie preferite che hai contrassegnato con la stella.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Sfoglia le categorie, poi i canali. I dati EPG mostrano il programma in onda e il successivo, quando disponibili.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Sfoglia per categoria, fai clic su un film per vederne i dettagli (locandina, descrizione, cast), poi su Guarda.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Sfoglia per categoria, seleziona una serie per vederne le stagioni, poi gli episodi.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controlli di riproduzione</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Riproduzione / scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Controllo della velocità</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Il sottomenu Velocità del menu Riproduzione offre le velocità 0.25x, 0.5x, 0.75x, 1x (normale), 1.25x, 1.5x e 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra degli strumenti mobile</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Porta il mouse vicino al bordo inferiore del video per mostrare i controlli di riproduzione.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Comprende: Riproduci/Pausa, Stop, attiva/disattiva registrazione, Muto, cursore del volume, Schermo intero, Screenshot, traccia audio, traccia sottotitoli, canale precedente/successivo.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Video</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Seleziona la traccia video se ne sono disponibili più di una.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Attiva/disattiva con F, F11 o ESC. Anche dal menu Video.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Cattura il fotogramma corrente (salvato nella cartella degli screenshot).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtri video</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Rimuove gli artefatti dell&apos;interlacciamento (attivo per impostazione predefinita per l&apos;IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Miglioramento generale della qualità video.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Riduce gli artefatti a blocchi dovuti alla compressione.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Riduce gli artefatti di ringing lungo i bordi.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Attenua il banding del colore nelle sfumature.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Aggiunge un effetto grana pellicola.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Aggiunge un bordo intorno al video.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Forza il ridimensionamento software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Rilevamento automatico della fase per contenuti telecinema.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Seleziona la traccia audio (scorciatoia: # o Maiusc+3 per passare alla successiva).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Attiva o disattiva il muto dalla barra degli strumenti o dal menu contestuale.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Volume su/giù</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Regola il volume (scorciatoie: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Seleziona il dispositivo di uscita audio tra quelli disponibili.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtri audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Accentua la separazione stereo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Prova a rimuovere la voce dalla musica.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed per un ascolto migliore in cuffia.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Livella automaticamente il volume dell&apos;audio.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Seleziona una traccia di sottotitoli o disattiva i sottotitoli.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Premi J per scorrere i sottotitoli disponibili, Maiusc+J per tornare indietro.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funzioni della libreria</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Fai clic destro su un canale/uno stream e scegli Aggiungi ai preferiti.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Il menu Visualizza mostra tutti gli elementi contrassegnati con la stella.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>In modalità Xtream API, contrassegna con la stella intere categorie; compariranno nella vista principale per un accesso rapido.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Nelle pagine di dettaglio di film/serie Xtream API, fai clic su Guarda più tardi per salvarli per dopo.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Guarda più tardi, nel menu Visualizza, mostra i film e le serie che hai salvato.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Elenca i canali riprodotti di recente per riguardarli rapidamente.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>I contenuti VOD (film, episodi di serie) ricordano la tua posizione.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Quando li riapri, ti verrà chiesto se riprendere da dove avevi interrotto.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Registrazione</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Se attivata, la registrazione parte automaticamente all&apos;avvio della riproduzione.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Interrompe manualmente la registrazione in corso.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Apre la cartella delle registrazioni nel file manager.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Apre la cartella degli screenshot.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modalità di registrazione</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Buffer minimo, la registrazione parte subito. Ideale per connessioni stabili.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Cache aggiuntiva per una registrazione più fluida con connessioni instabili.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 o ESC per entrare o uscire dallo schermo intero.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Info stream, nel menu Visualizza, mostra i dettagli tecnici dello stream corrente.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Guida TV, nel menu Visualizza, apre l&apos;EPG del canale in diretta corrente (se disponibile).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modalità chiara/scura</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Passa dal tema chiaro a quello scuro e viceversa.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configura nel dettaglio le impostazioni del player.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opzioni &amp; configurazione</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Cancella i dati in cache, tra cui loghi dei canali, cache EPG, cronologia, preferiti e altro.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Scegli cosa succede all&apos;avvio del player.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Carica le impostazioni da un file di backup.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Salva tutte le impostazioni in un file per il backup o il trasferimento.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Le categorie protette mostrano un lucchetto e richiedono il PIN per essere visualizzate.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Riepilogo delle scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Suggerimenti &amp; trucchi</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Accesso rapido alle categorie</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Contrassegna con la stella le categorie Xtream API che usi più spesso per mostrarle nella vista principale.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Ordinamento naturale</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Usa l&apos;ordinamento naturale A-Z per ordinare correttamente i canali numerati.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Fai clic destro sul video per accedere rapidamente a tutte le opzioni dei menu.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Aggiornamenti EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>I dati EPG si aggiornano automaticamente a intervalli regolari; l&apos;aggiornamento manuale è disponibile nelle preferenze.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Guida di Daneth Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Una guida completa a tutte le funzioni</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Per le scorciatoie da tastiera, vedi il menu Aiuto.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Testo completo:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 è realizzato con il seguente software open source. Ogni componente è usato secondo la propria licenza, e i testi completi delle licenze sono inclusi nell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Le altre librerie di sistema presenti nel pacchetto (Mesa, PulseAudio, ALSA, X11, fontconfig e altre) sono usate ciascuna secondo la propria licenza open source. Le relative note di copyright sono incluse nel pacchetto.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Impossibile aprire il browser. L&apos;indirizzo è stato copiato negli appunti:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV IN DIRETTA</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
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
        <translation>Sottotitoli {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predefinita)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Deinterlacciamento attivo</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Deinterlacciamento disattivo</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo attivo</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo disattivo</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Errore del canale</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importa playlist</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Un account Xtream chiamato &quot;%1&quot; è già salvato.
Sostituirlo?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Una playlist chiamata &quot;%1&quot; è già salvata.
Sostituirla?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Apri il gestore delle playlist</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Interrompi aggiornamento</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Aggiornato proprio ora</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Aggiornato 1 minuto fa</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Aggiornato {n} minuti fa</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Aggiornato 1 ora fa</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Aggiornato {n} ore fa</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Aggiornato {n} giorni fa</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Playlist non trovata sul server</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Il server ha rifiutato queste credenziali</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Il server non ha risposto</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Impossibile raggiungere il server</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Il server non ha restituito una playlist</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Impossibile aggiornare</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>Impossibile mostrare la playlist.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Download della playlist non riuscito:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Caricamento della playlist...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Aggiornamento interrotto</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome della playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importa da file</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Rileva automaticamente l&apos;URL della guida TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL della guida TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Scostamento della guida TV:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (con porta):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Lascia vuoto per il rilevamento automatico</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Seleziona file playlist</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>File M3U (*.m3u *.m3u8);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nome utente, password e server sono obbligatori.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Inserisci un nome per la playlist.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Scegli un file playlist.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Inserisci un URL M3U.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Svuota cache delle icone</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Verranno eliminati tutti i loghi dei canali in cache. Continuare?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Cache delle icone svuotata correttamente.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Verranno eliminati definitivamente gli screenshot e le registrazioni video di Daneth.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Impossibile caricare i dettagli:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>ID del film mancante.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Impossibile caricare le informazioni sul film:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Caricamento dei dettagli del film...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genere:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Uscita:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Valutazione:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Aggiunto:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Cast:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Regista:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Dettagli del film</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>ID della serie mancante.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Impossibile caricare le informazioni sulla serie:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Caricamento dei dettagli della serie...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Dettagli della serie</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Stagione {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Episodio {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Episodio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Data di messa in onda:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Dettagli dell&apos;episodio</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Nome, nome utente, password e server sono obbligatori.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Scegli prima una categoria per cercare.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Caricamento delle categorie {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Impossibile caricare le categorie:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Cerca categorie...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Nessun elemento in questa categoria.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Caricamento di {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Impossibile caricare gli elementi:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Tipo di catalogo sconosciuto: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Abilita il proxy HTTP per tutte le connessioni</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>es. 127.0.0.1 o </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>es. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxy salvati:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxy salvati</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Per salvare un proxy è necessario l&apos;host.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Porta non valida.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Salva proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nome del proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>Esiste già un proxy denominato &quot;%s&quot;. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Seleziona un proxy salvato da eliminare.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Elimina proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>Eliminare il proxy salvato &quot;%s&quot;?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host obbligatorio</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>OK - IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Errore: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Timeout della connessione</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>La guida TV è danneggiata: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>Il file non è una guida TV</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>La guida TV non contiene canali né programmi</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>L&apos;EPG è disponibile solo per gli stream live Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Nessuna voce della guida TV in cache per questo canale. Aggiorna la guida TV da Gestisci playlist per rinnovare la cache.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programma (in cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programmi (in cache)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guida TV - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>Account o ID dello stream mancante per l&apos;EPG.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>Nessun EPG disponibile al momento per questo canale.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} programmi</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>Impossibile caricare l&apos;EPG: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La multivista è aperta. Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Cambia disposizione</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Esci dalla multivista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 orizzontale</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 verticale</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Griglia 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 a sinistra</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 in alto</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Griglia 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Griglia 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Griglia 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Cambia disposizione della multivista</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Seleziona disposizione della multivista</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>o seleziona una nuova disposizione</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Stream {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Cambia stream...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Rimuovi stream</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Imposta come attivo (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Ripristina griglia</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Ingrandisci cella</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Nessuna sorgente</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>Nessuna playlist o account Xtream API configurato.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Aggiungi prima una playlist o un account Xtream API.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Attiva/disattiva Picture-in-Picture</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Attiva/disattiva multivista</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Visualizza aiuto</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>il server non ha questo flusso (errore HTTP %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>il server ha negato l&apos;accesso (errore HTTP %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>il server ha avuto un errore interno (errore HTTP %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>il server ha risposto con l&apos;errore HTTP %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>il server ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>impossibile trovare l&apos;indirizzo del server.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>il server non ha inviato un flusso video.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>il server non ha risposto.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>impossibile aprire il flusso.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>Impossibile riprodurre questo canale: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Connessione al server ancora in corso...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>Non è stato possibile aprire alcun dispositivo audio: lo stream viene riprodotto senza audio.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Nessun risultato)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>Il PIN parentale salvato è danneggiato (non è testo), quindi nessun PIN può essere verificato. Ripristina config.json da un backup per sbloccare.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>Il file non è una configurazione: il suo testo non è JSON valido.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>Il valore di &quot;%1&quot; nel file ha un tipo errato; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Una volta salvata, la configurazione occuperebbe %1 MB, più dei %2 MB che un file di configurazione può contenere; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>Le chiavi di firma, il feed degli aggiornamenti e l&apos;indirizzo della filigrana del file non sono stati presi: questa installazione mantiene i propri.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>Il server ha inviato una risposta vuota.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>Il server ha inviato una pagina web invece dei dati.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>La risposta è stata troncata.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>La risposta del server non contiene dati leggibili dal lettore.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Il server ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>La risposta del server non è l’elenco richiesto.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Già in Guarda più tardi.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>L&apos;aggiornamento della guida TV non è riuscito:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>All&apos;interno di una categoria la ricerca considera solo i suoi canali.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Registrazione salvata in %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri collegamento</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>Impossibile aprire la cartella. Il suo percorso è stato copiato negli appunti:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>Impossibile aprire il file della playlist:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>File della playlist non trovato: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Questo indirizzo non è in nessuna delle tue playlist o dei tuoi account. Inserisci il PIN per riprodurlo</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Ultimo stream: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Multi-View: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoria: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>non è stato possibile impostare il lettore video per verificare i certificati dei server sicuri, quindi non è stato avviato.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>Modifica di %1</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Aggiunta di un account Xtream</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Aggiunta di una playlist</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Cella {num}

Clic destro per aggiungere uno stream</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Cella {num}

Caricamento non riuscito
Clic destro per riprovare</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Cella {num}

Stream non disponibile
Clic destro per cambiarlo</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Chiudi PiP (torna alla finestra principale)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Picture-in-Picture</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>La playlist non entra nello spazio libero della cartella della cache (%1 byte liberi)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>La playlist supera %1 MiB</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Il download della playlist si è bloccato: meno di %1 byte al secondo per %2 secondi</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>Il file non è una playlist</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Gestisci playlist</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Playlist salvate:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Ricarica playlist</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Scarica di nuovo questa playlist ignorando la cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Aggiorna guida TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Account Xtream API:</translation>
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
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Conferma sostituzione</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Aggiornamento della guida TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Ultimo aggiornamento della guida TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Playlist:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Non in cache</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guida TV non aggiornata</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Una playlist chiamata &quot;%1&quot; è già salvata.
Sostituirla?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Seleziona una playlist da modificare.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Rileva automaticamente l&apos;URL della guida TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome della playlist:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL della guida TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Scostamento della guida TV:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Input non valido</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Nome e URL non possono essere vuoti.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Seleziona una playlist da aggiornare.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Questa playlist è un file locale, quindi non c&apos;è nulla da scaricare.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Seleziona una playlist da rimuovere.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Rimuovere la playlist &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Playlist rimossa</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La playlist è stata rimossa e scaricata dal player.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Account Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Server (con porta):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Lascia vuoto per il rilevamento automatico</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nome utente, password e server sono obbligatori.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Un account Xtream chiamato &quot;%1&quot; è già salvato.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Seleziona un account da modificare.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Account non trovato.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Seleziona un account da aggiornare.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Seleziona un account per visualizzarne le informazioni.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Info Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Impossibile recuperare le informazioni:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Prova:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Connessioni attive:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>Connessioni massime:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creato:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Formati di output:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Autorizzato:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Messaggio:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>Porta HTTPS:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Ora del server:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>La risposta del server non contiene informazioni sull&apos;account.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Informazioni account Xtream API</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Seleziona un account da rimuovere.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Rimuovere l&apos;account &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Il server ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>Il server non è un indirizzo web. Inseriscilo come http://host:port o https://host:port, ad esempio http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 di %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>Indicizzazione della guida TV...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Informazioni sullo stream</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Caricamento della guida TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guida TV globale</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Sorgente:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Aggiorna EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Scarica di nuovo e aggiorna i dati EPG di questa sorgente</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Titolo del programma...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Giorno precedente</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Giorno successivo &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Seleziona un programma per vederne i dettagli</translation>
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
        <translation>Nessuna playlist disponibile.

Aggiungi prima una playlist o un account Xtream API,
poi apri di nuovo la guida TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Caricamento dei dati EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Attendi mentre aggiorniamo l&apos;EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Download dei dati EPG...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Timeout dell&apos;aggiornamento EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Nessun dato EPG disponibile.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>La sorgente EPG potrebbe non essere disponibile.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Prova ad aggiornare l&apos;EPG per questa sorgente.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Aggiornamento EPG non riuscito:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Timeout dell&apos;aggiornamento EPG.
Riprova più tardi.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>Nessun dato EPG disponibile.
La sorgente EPG potrebbe non essere disponibile.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Impossibile caricare i canali della playlist.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Nessun canale con dati EPG trovato.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Nessun programma per questo giorno.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Nessun canale nell&apos;EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Canale: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Dettagli del programma</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Orario: {start} - {end}</translation>
    </message>
</context>
</TS>
