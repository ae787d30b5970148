<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Wybór kanału</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wybierz kanał</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Wpisz, aby filtrować kanały...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Bieżąca lista odtwarzania</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Bieżąca: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista odtwarzania: {name}</translation>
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
        <translation>Wybierz źródło, aby wczytać kanały...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Nie skonfigurowano list odtwarzania ani kont.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Wczytywanie kanałów...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>Kanały: %d</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Nie znaleziono listy odtwarzania.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Brak adresu URL źródła listy odtwarzania.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Wczytywanie listy odtwarzania:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Nieprawidłowe dane logowania konta.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Wczytywanie kategorii:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Wybierz kategorię --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>Kategorie: %d. Wybierz jedną, aby zobaczyć kanały.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Szukaj w kategorii...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Wczytywanie kanałów:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>Przewodnik TV jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Pobieranie przewodnika TV utknęło: mniej niż %1 B/s przez %2 s</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Serwer nie zwrócił przewodnika TV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problem z instalacją</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Nie można uruchomić Daneth Player, ponieważ nie udało się załadować jego komponentu wideo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Zainstaluj ponownie Daneth Player.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Dostępna jest nowa wersja: {v}. Używasz wersji {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nowy odtwarzacz</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Nie udało się otworzyć nowego okna odtwarzacza:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Nie udało się zapisać konfiguracji</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Nie udało się zapisać ustawień w:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Przyczyna:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Ulubione i ostatnio używane mogą nie zostać zachowane, dopóki problem nie zostanie rozwiązany.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Sprawdzanie kategorii strumienia...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ustawienia nie zostały zapisane</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Tych zmian nie udało się zapisać i zostaną utracone po zamknięciu okna:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Własny User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Użyj serwera proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Wybierz zapisany serwer proxy...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Przy uruchomieniu</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Co 24 godziny</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Tylko ręcznie</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Wyświetl zajęte miejsce w poszczególnych sekcjach i wyczyść wybrane.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historia list odtwarzania</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Ostatnie kanały</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Do obejrzenia później</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Ulubione kategorie</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Pozycje wznawiania</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Pamięć podręczna logo kanałów</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Pamięć podręczna przewodnika TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Pamięć podręczna list odtwarzania</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie wymienione elementy?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Spowoduje to usunięcie Twoich zrzutów ekranu i nagrań wideo z Daneth.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Zapisane listy odtwarzania nie zostaną usunięte.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Brak aktywnego strumienia w wybranej komórce.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Brak aktywnego strumienia.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Kolejność listy odtwarzania</translation>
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
        <translation>Naturalna A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturalna Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Działanie przy uruchomieniu</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Wczytaj ostatnią listę odtwarzania</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Odtwórz ostatni strumień</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Przywróć ostatni multiwidok</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Wymagane ponowne uruchomienie)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Czyszczenie...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Usuń nieużywane pliki pamięci podręcznej i dane</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Jak często lista odtwarzania z pamięci podręcznej jest pobierana ponownie. Między odświeżeniami otwiera się ona natychmiast z pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Domyślny User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Domyślne przesunięcie przewodnika TV:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Jak szybko listy odtwarzania i przewodniki TV mogą być pobierane w tle, gdy coś oglądasz. Nie wpływa to na jakość obrazu strumienia i nigdy nie obowiązuje, gdy samodzielnie naciśniesz „Wczytaj ponownie”.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Obowiązuje tylko podczas odtwarzania kanału, aby pobieranie w tle nie powodowało zacinania. Niższa wartość jest łagodniejsza; „Bez limitu” jest najszybsze.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Ponowne wczytywanie przewodnika TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Ponowne wczytywanie listy odtwarzania:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Prędkość pobierania w tle:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Domyślne sortowanie kategorii:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Domyślne sortowanie kanałów:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Domyślnie włączaj filtr usuwania przeplotu</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Po włączeniu usuwanie przeplotu jest stosowane automatycznie przy rozpoczęciu odtwarzania</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Pokazuj znak wodny</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Wyświetlaj znak wodny na obrazie wideo</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Pokazuj wskaźnik nagrywania</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Pokazuj migający wskaźnik podczas nagrywania</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Wyczyść PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Chronione kategorie:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Usuń ochronę z zaznaczonych</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Rodzicielski PIN jest ustawiony</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Rodzicielski PIN nie jest ustawiony</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Zmień PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Ustaw PIN</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Wprowadź bieżący PIN, aby go wyczyścić</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN wyczyszczony</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Rodzicielski PIN i ochrona wszystkich kategorii zostały usunięte.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Wprowadź PIN, aby usunąć ochronę</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Zmieniono język na {lang}.

Aby zmiana zaczęła obowiązywać, aplikacja musi zostać uruchomiona ponownie.

Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Brak aktywnego strumienia</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Wybierz komórkę z aktywnym strumieniem.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Średnia przepływność</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Format pikseli</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bity na piksel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Kanały audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Liczba kanałów</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Wszystkie ścieżki audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Nie znaleziono listy odtwarzania.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Dla tej listy odtwarzania nie skonfigurowano adresu URL przewodnika TV.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Dla tego konta nie skonfigurowano adresu URL przewodnika TV.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Teraz odtwarzane</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Brak identyfikatora elementu; nie można dodać.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Dodano do listy Do obejrzenia później.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Nie znaleziono pozycji; nic nie usunięto.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>ostatnio odtwarzany</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(pusto)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(brak ostatnich strumieni)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Brak ostatnich strumieni</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Kopiuj URL strumienia</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Nie udało się skopiować do schowka.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Skopiowano URL strumienia</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Kopiuj tytuł strumienia</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Wprowadź bieżący PIN</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Ustaw rodzicielski PIN</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Wprowadź nowy PIN (4 cyfry):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Potwierdź PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN musi składać się z dokładnie 4 cyfr</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Kody PIN nie są zgodne</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Nie udało się zapisać kodu PIN.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Wprowadź PIN</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Wymagany rodzicielski PIN</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Wprowadź 4-cyfrowy PIN</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Zbyt wiele błędnych kodów PIN. Spróbuj ponownie za %1 s.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Najpierw ustaw PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Rodzicielski PIN nie jest ustawiony. Czy chcesz go teraz ustawić?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Wprowadź PIN, aby dodać ochronę</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Nie znaleziono listy odtwarzania</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Ostatnio wczytana lista odtwarzania została usunięta. Wybierz nową listę w oknie Zarządzaj listami odtwarzania.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>Wprowadź PIN, aby wyeksportować konfigurację</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Eksportuj konfigurację</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>To jest własny plik konfiguracyjny programu; wybierz inny plik.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Konfigurację wyeksportowano do:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>Plik zawiera hasła do Twoich kont i serwerów proxy: nie udostępniaj go.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Nie udało się wyeksportować konfiguracji:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>Wprowadź PIN, aby zaimportować konfigurację</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importuj konfigurację</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Nie udało się zaimportować konfiguracji:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Plik konfiguracyjny musi zawierać obiekt JSON.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>Ustawienia są już używane, ale nie udało się ich zapisać w:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Konfiguracja została zaimportowana.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Brak ulubionych)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (ostatnio odtwarzany)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Brak ostatnich kanałów)</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Brak pozycji do obejrzenia później)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>Konto Xtream tej pozycji nie jest już zapisane.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Usuń gwiazdkę z kategorii</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Oznacz kategorię gwiazdką</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Usuń ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Dodaj ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Usuń z listy Do obejrzenia później</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Dodaj do listy Do obejrzenia później</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Szukaj kanałów...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Szukaj filmów...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Szukaj seriali...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Szukaj strumieni...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Otwórz instrukcję dla tego ustawienia</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normalna prędkość</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Rozszerzone stereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Urządzenie wyjściowe</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(brak odtwarzacza)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(brak urządzeń)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (chroniona)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Ulubione strumienie</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Bufor: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Bufor: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Głośność: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Zrzut ekranu zapisano w %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Nie udało się wykonać zrzutu ekranu</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Bogaty w funkcje odtwarzacz IPTV do oglądania telewizji na żywo.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 jest odtwarzaczem multimediów. Nie dostarcza, nie hostuje ani nie zawiera żadnych kanałów ani treści.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 Twórcy programu %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licencje zewnętrzne</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Nie znaleziono tekstu licencji.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Import listy odtwarzania</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Nie znaleziono pliku:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Nie udało się zaimportować pliku listy odtwarzania:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS pozwala Daneth Player otworzyć plik z wcześniejszej sesji dopiero po ponownym wybraniu go przez Ciebie. Przeciągnij plik do okna lub otwórz go ponownie z menu Plik.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Otwórz strumień</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Otwórz kolejne, niezależne okno odtwarzacza</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Przełącz pełny ekran (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Obraz w obrazie (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiwidok (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Przywróć ostatni multiwidok</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Pokaż listy odtwarzania</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Pokaż ulubione</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Pokaż Do obejrzenia później</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globalny przewodnik TV</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Tryb jasny</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Pokazuj znak wodny</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Pokazuj wskaźnik nagrywania</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Pokazuj pływający pasek narzędzi odtwarzacza</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Nagrywaj strumienie automatycznie</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Otwórz folder nagrań</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Nagrywanie z niskim opóźnieniem</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Nagrywanie buforowane</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Wyświetl pomoc (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Wprowadź PIN, aby uzyskać dostęp do tej kategorii</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Brak identyfikatora elementu; pozycja zostanie usunięta.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Sortuj kategorie</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Sortuj kanały</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Pokaż serial</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtry: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Błąd filtra: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtry dźwięku: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Błąd filtra dźwięku: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Nagrywanie jest niedostępne w trybie multiwidoku.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Aby nagrywać, wyjdź z multiwidoku.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>Nagrywanie jest niedostępne, gdy nie jest odtwarzany żaden strumień.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Aby nagrywać, odtwórz strumień.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Nie udało się rozpocząć nagrywania.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Nagrywanie nie powiodło się: żaden plik nie jest zapisywany.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Wznowić od {position}? (Łącznie {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategoria: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Wyświetlono pierwsze {shown} z {total} wyników. Wpisz więcej, aby zawęzić wyszukiwanie.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Wczytaj ponownie listę odtwarzania</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL strumienia:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Plik lokalny:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Wybierz plik multimedialny</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Pliki multimedialne (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Wprowadź adres URL strumienia.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Wybierz plik lokalny.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Odtwórz / wznów</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Wybierz ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Wybierz ścieżkę napisów</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Wycisz / przywróć dźwięk</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Wyłącz napisy</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Brak ścieżek wideo</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Brak ścieżek napisów</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Brak dostępnych ścieżek napisów</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Brak dostępnych ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Ścieżka wideo {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Wideo: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Dźwięk: brak</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Ścieżka dźwiękowa {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Dźwięk: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Napisy: brak</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Napisy: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Obraz w obrazie jest niedostępny w trybie multiwidoku.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Aby użyć obrazu w obrazie, wyjdź z multiwidoku.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 sekund</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 sekund</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuta</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuta</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minut</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minut</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Przetwarzanie końcowe</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Usuwanie bloków</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Usuwanie obwódek</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Usuwanie pasmowania (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Dodaj szum</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Dodaj czarne ramki</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Skalowanie programowe</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Automatyczne wykrywanie fazy</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optymalizacja dla słuchawek</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalizacja głośności</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Skróty aplikacji</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Otwórz listy odtwarzania</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Wyjdź z pełnego ekranu</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Wróć do kategorii</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Skróty odtwarzania</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Klatka do przodu</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Klatka do tyłu</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Nawigacja po kanałach</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Skróty przewijania</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Przewiń -/+ 10 sekund</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Przewiń -/+ 1 minutę</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Przewiń -/+ 10 minut</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Skróty głośności</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Ciszej / głośniej</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Głośniej / ciszej</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Skróty wideo</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Przełączaj napisy</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Przełączaj ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Przełączaj proporcje obrazu</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Pokaż statystyki (przełącz)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Klatka do przodu</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Klatka do tyłu</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Przewiń -1 / +1 minuta</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Przewiń -10 / +10 minut</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← lub ↓/→ lub B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Dodawanie list odtwarzania</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Otwiera menedżera list odtwarzania, w którym można dodać listy M3U (adres URL lub plik lokalny) i konta Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista odtwarzania M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Wpisz adres URL lub wskaż lokalny plik .m3u/.m3u8. Nadaj mu łatwą do rozpoznania nazwę.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Wpisz adres URL serwera, nazwę użytkownika i hasło. Odtwarzacz sam wykryje kategorie Telewizja na żywo, Filmy i Seriale.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Przeciągnij &amp; upuść</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Upuść pliki .m3u lub adresy URL bezpośrednio na okno, aby od razu je wczytać.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Szybkie odtwarzanie</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Odtwórz od razu dowolny adres URL lub lokalny plik multimedialny bez zapisywania go w bibliotece list.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Szybko otwiera ponownie ostatnio wczytane listy odtwarzania i konta Xtream API.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Kliknij kategorię, aby zobaczyć jej kanały/strumienie.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Pisz w polu wyszukiwania, aby filtrować. W zwykłych listach odtwarzania wybierz wyszukiwanie we wszystkim, tylko w kategoriach lub tylko w kanałach.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Kliknij przycisk Sortuj, aby uporządkować według kolejności listy, A-Z, Z-A lub sortowania naturalnego (poprawnie traktuje liczby).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Kliknij przycisk Wstecz lub naciśnij Backspace, aby wrócić do poprzedniego widoku.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Nawigacja Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Widok główny</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Pokazuje Telewizję na żywo, Filmy, Seriale oraz kategorie oznaczone przez Ciebie gwiazdką.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Przeglądaj kategorie, a potem kanały. Dane EPG pokazują bieżący i następny program, jeśli są dostępne.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Przeglądaj według kategorii, kliknij film, aby zobaczyć szczegóły (plakat, opis, obsada), a potem Oglądaj.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Przeglądaj według kategorii, wybierz serial, aby zobaczyć sezony, a potem odcinki.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Sterowanie odtwarzaniem</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Odtwarzanie / skróty klawiszowe</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Podmenu Prędkość w menu Odtwarzanie oferuje prędkości 0.25x, 0.5x, 0.75x, 1x (normalna), 1.25x, 1.5x i 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Pływający pasek narzędzi</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Najedź kursorem na dół obrazu, aby wyświetlić sterowanie odtwarzaniem.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Zawiera: Odtwórz/Pauza, Zatrzymaj, włączanie nagrywania, Wycisz, suwak głośności, Pełny ekran, Zrzut ekranu, ścieżkę audio, ścieżkę napisów, poprzedni/następny kanał.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ustawienia obrazu</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Wideo</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Wybierz ścieżkę wideo, jeśli dostępnych jest kilka.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Przełączanie klawiszem F, F11 lub ESC. Również z menu Wideo.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Zapisuje bieżącą klatkę (w folderze zrzutów ekranu).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtry wideo</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Usuwa artefakty przeplotu (domyślnie włączone dla IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Ogólna poprawa jakości obrazu.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Zmniejsza artefakty blokowe powstałe przy kompresji.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Zmniejsza efekt dzwonienia wokół krawędzi.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Wygładza pasmowanie kolorów w gradientach.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Dodaje efekt ziarna filmowego.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Dodaje obramowanie wokół obrazu.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Wymusza skalowanie programowe.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Automatyczne wykrywanie fazy dla materiału po telecine.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Wybierz ścieżkę audio (skrót: # lub Shift+3, aby przełączać).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Włączaj i wyłączaj wyciszenie z paska narzędzi lub menu kontekstowego.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Głośniej/ciszej</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Reguluj głośność (skróty: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Wybierz urządzenie wyjściowe audio spośród dostępnych.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtry audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Wzmacnia separację stereo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Próbuje usunąć wokal z muzyki.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed dla lepszego odsłuchu na słuchawkach.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Automatycznie wyrównuje głośność.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Wybierz ścieżkę napisów lub wyłącz napisy.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Przełączanie</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Naciśnij J, aby przełączać dostępne napisy, Shift+J, aby przełączać wstecz.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funkcje biblioteki</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Kliknij prawym przyciskiem kanał/strumień i wybierz Dodaj do ulubionych.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Menu Widok pokazuje wszystkie elementy oznaczone gwiazdką.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>W trybie Xtream API oznaczaj gwiazdką całe kategorie; pojawią się w widoku głównym, by mieć do nich szybki dostęp.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Na stronach szczegółów filmów/seriali Xtream API kliknij Do obejrzenia później, aby zapisać je na później.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Do obejrzenia później w menu Widok pokazuje zapisane filmy i seriale.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Wyświetla ostatnio odtwarzane kanały, aby szybko do nich wrócić.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>Treści VOD (filmy, odcinki seriali) zapamiętują miejsce, w którym przerwano odtwarzanie.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Przy ponownym otwarciu pojawi się pytanie, czy wznowić odtwarzanie od miejsca przerwania.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Nagrywanie</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Po włączeniu nagrywanie zaczyna się automatycznie wraz z odtwarzaniem.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Ręcznie zatrzymuje bieżące nagrywanie.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Otwiera folder nagrań w menedżerze plików.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Otwiera folder zrzutów ekranu.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Tryby nagrywania</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Minimalne buforowanie, nagrywanie zaczyna się od razu. Najlepsze przy stabilnym połączeniu.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Dodatkowa pamięć podręczna dla płynniejszego nagrywania przy niestabilnym połączeniu.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opcje widoku</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 lub ESC, aby włączyć/wyłączyć pełny ekran.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Informacje o strumieniu w menu Widok pokazują szczegóły techniczne bieżącego strumienia.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Przewodnik TV w menu Widok otwiera EPG bieżącego kanału na żywo (jeśli jest dostępny).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Tryb jasny/ciemny</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Przełączanie między jasnym a ciemnym motywem.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Szczegółowa konfiguracja ustawień odtwarzacza.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opcje &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Usuwa dane z pamięci podręcznej, m.in. logo kanałów, pamięć podręczną EPG, historię, ulubione i inne.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Wybierz, co ma się dziać po uruchomieniu odtwarzacza.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Wczytuje ustawienia z pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Zapisuje wszystkie ustawienia w pliku jako kopię zapasową lub do przeniesienia.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Chronione kategorie mają ikonę kłódki i wymagają podania PIN-u, aby je obejrzeć.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Zestawienie skrótów klawiszowych</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Porady &amp; sztuczki</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Szybki dostęp do kategorii</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Oznacz gwiazdką często używane kategorie Xtream API, aby pokazać je w widoku głównym.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Sortowanie naturalne</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Użyj naturalnego sortowania A-Z, aby poprawnie uporządkować numerowane kanały.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Kliknij prawym przyciskiem obraz, aby mieć szybki dostęp do wszystkich opcji menu.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Aktualizacje EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Dane EPG aktualizują się automatycznie co jakiś czas; ręczne odświeżenie jest dostępne w preferencjach.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Pomoc programu Daneth Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Kompletny przewodnik po wszystkich funkcjach</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Skróty klawiszowe znajdziesz w menu Pomoc.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Pełny tekst:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 korzysta z następującego oprogramowania open source. Każdy składnik jest używany na warunkach własnej licencji, a pełne teksty licencji są dołączone do aplikacji.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Pozostałe biblioteki systemowe w pakiecie (Mesa, PulseAudio, ALSA, X11, fontconfig i inne) są używane na warunkach własnych licencji open source. Ich informacje o prawach autorskich są dołączone do pakietu.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Nie udało się otworzyć przeglądarki. Adres został skopiowany do schowka:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TELEWIZJA NA ŻYWO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Wideo {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Napisy {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (domyślna)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Usuwanie przeplotu wł.</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Usuwanie przeplotu wył.</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Rozszerzone stereo wł.</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Rozszerzone stereo wył.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Błąd kanału</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importuj listę odtwarzania</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Konto Xtream o nazwie „%1” jest już zapisane.
Zastąpić je?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Lista odtwarzania o nazwie „%1” jest już zapisana.
Zastąpić ją?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Otwórz menedżera list odtwarzania</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Odświeżanie...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Zatrzymaj odświeżanie</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Zaktualizowano przed chwilą</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Zaktualizowano 1 minutę temu</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Zaktualizowano {n} min temu</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Zaktualizowano 1 godzinę temu</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Zaktualizowano {n} godz. temu</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Zaktualizowano {n} dni temu</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Nie znaleziono listy odtwarzania na serwerze</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Serwer odrzucił te dane logowania</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Serwer nie odpowiedział</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Serwer nie zwrócił listy odtwarzania</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Nie udało się odświeżyć</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>Nie udało się wyświetlić listy odtwarzania.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Nie udało się pobrać listy odtwarzania:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Wczytywanie listy odtwarzania...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Odświeżanie zatrzymane</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Dodaj listę odtwarzania</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nazwa listy odtwarzania:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importuj z pliku</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Automatycznie wykryj URL przewodnika TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL przewodnika TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Przesunięcie przewodnika TV:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serwer (z portem):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Pozostaw puste, aby wykryć automatycznie</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Wybierz plik listy odtwarzania</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Pliki M3U (*.m3u *.m3u8);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nazwa użytkownika, hasło i serwer są wymagane.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Wpisz nazwę listy odtwarzania.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Wybierz plik listy odtwarzania.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Wpisz adres URL M3U.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Wyczyść pamięć podręczną ikon</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Spowoduje to usunięcie wszystkich zapisanych w pamięci podręcznej logo kanałów. Kontynuować?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Pamięć podręczna ikon została wyczyszczona.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Spowoduje to trwałe usunięcie Twoich zrzutów ekranu i nagrań wideo z Daneth.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Nie udało się wczytać szczegółów:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Brak identyfikatora filmu.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Nie udało się wczytać informacji o filmie:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Wczytywanie szczegółów filmu...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Gatunek:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Premiera:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Dodano:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Obsada:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Reżyser:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Szczegóły filmu</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Brak identyfikatora serialu.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Nie udało się wczytać informacji o serialu:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Wczytywanie szczegółów serialu...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Szczegóły serialu</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Sezon {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Odcinek {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Odcinek:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Data emisji:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Szczegóły odcinka</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Nazwa, nazwa użytkownika, hasło i serwer są wymagane.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Aby wyszukiwać, najpierw wybierz kategorię.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Wczytywanie kategorii {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Nie udało się wczytać kategorii:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Szukaj kategorii...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Brak elementów w tej kategorii.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Wczytywanie: {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Nie udało się wczytać elementów:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Nieznany rodzaj katalogu: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Serwer proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Używaj serwera proxy HTTP dla wszystkich połączeń</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>np. 127.0.0.1 lub </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>np. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Zapisane serwery proxy:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Zapisane serwery proxy</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Aby zapisać serwer proxy, należy podać host.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Nieprawidłowy port.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Zapisz serwer proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nazwa serwera proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Zastąpić?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>Serwer proxy o nazwie „%s” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Wybierz zapisany serwer proxy do usunięcia.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Usuń serwer proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>Usunąć zapisany serwer proxy „%s”?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testowanie...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Nieprawidłowy port</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Wymagany host</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>OK – IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Błąd: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Upłynął limit czasu połączenia</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Połączenie odrzucone</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>Przewodnik TV jest uszkodzony: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>Plik nie jest przewodnikiem TV</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>Przewodnik TV nie zawiera kanałów ani audycji</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG jest dostępny tylko dla strumieni na żywo Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Brak zapisanych w pamięci podręcznej pozycji przewodnika TV dla tego kanału. Zaktualizuj przewodnik TV w oknie Zarządzaj listami odtwarzania, aby odświeżyć pamięć podręczną.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 audycja (z pamięci podręcznej)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>Audycje: {n} (z pamięci podręcznej)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Przewodnik TV – {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>Brak konta lub identyfikatora strumienia dla EPG.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>Brak danych EPG dla tego kanału w tej chwili.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>Audycje: {n}</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>Nie udało się wczytać EPG: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multiwidok</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Multiwidok jest otwarty. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Zmień układ</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Zamknij multiwidok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 poziomo</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 pionowo</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Siatka 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 z lewej</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 u góry</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Siatka 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Siatka 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Siatka 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Zmiana układu multiwidoku</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Wybierz układ multiwidoku</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>lub wybierz nowy układ</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Strumień {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Zmień strumień...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Usuń strumień</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Ustaw jako aktywny (dźwięk)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Przywróć siatkę</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maksymalizuj komórkę</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Brak źródeł</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>Nie skonfigurowano list odtwarzania ani kont Xtream API.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Najpierw dodaj listę odtwarzania lub konto Xtream API.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Przełącz obraz w obrazie</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Przełącz multiwidok</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Wyświetl pomoc</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>serwer nie ma tego strumienia (błąd HTTP %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>serwer odmówił dostępu (błąd HTTP %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>wystąpił wewnętrzny błąd serwera (błąd HTTP %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>serwer odpowiedział błędem HTTP %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>serwer odrzucił połączenie.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>nie znaleziono adresu serwera.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>serwer nie wysłał strumienia wideo.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>serwer nie odpowiedział.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>nie udało się otworzyć strumienia.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>Nie można odtworzyć tego kanału: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Nadal trwa łączenie z serwerem...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>Nie udało się otworzyć żadnego urządzenia dźwiękowego: strumień jest odtwarzany bez dźwięku.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Brak wyników)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>Zapisany PIN rodzicielski jest uszkodzony (nie jest tekstem), więc żadnego PIN-u nie można z nim sprawdzić. Przywróć config.json z kopii zapasowej, aby odblokować.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>Plik nie jest konfiguracją: jego treść nie jest poprawnym JSON-em.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>Wartość „%1” w pliku ma niewłaściwy typ; niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Po zapisaniu konfiguracja zajęłaby %1 MB, więcej niż %2 MB, które może mieć plik konfiguracji; nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>Klucze podpisu, kanał aktualizacji i adres znaku wodnego z pliku nie zostały przejęte: ta instalacja zachowuje własne.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>Serwer wysłał pustą odpowiedź.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>Serwer wysłał stronę internetową zamiast danych.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>Odpowiedź została ucięta.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>Odpowiedź serwera nie zawiera danych, które odtwarzacz potrafi odczytać.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Serwer odrzucił nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>Odpowiedź serwera nie jest żądaną listą.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Już jest na liście Do obejrzenia później.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>Aktualizacja przewodnika TV nie powiodła się:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>W obrębie kategorii wyszukiwanie obejmuje tylko jej kanały.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Nagranie zapisano w %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Otwórz link</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>Nie udało się otworzyć folderu. Jego ścieżka została skopiowana do schowka:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>Nie udało się otworzyć pliku listy odtwarzania:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>Nie znaleziono pliku listy odtwarzania: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Tego adresu nie ma na żadnej z Twoich list ani kont. Wpisz PIN, aby go odtworzyć</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Ostatni strumień: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Multi-View: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategoria: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>nie udało się ustawić odtwarzacza wideo tak, aby sprawdzał certyfikaty bezpiecznych serwerów, dlatego nie został uruchomiony.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>Zmiana: %1</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Dodawanie konta Xtream</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Dodawanie listy odtwarzania</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Komórka {num}

Kliknij prawym przyciskiem, aby dodać strumień</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ponowne łączenie...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Komórka {num}

Nie udało się wczytać
Kliknij prawym przyciskiem, aby ponowić</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Komórka {num}

Strumień niedostępny
Kliknij prawym przyciskiem, aby zmienić</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Zamknij obraz w obrazie (powrót do okna głównego)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>Lista odtwarzania nie mieści się w wolnym miejscu folderu pamięci podręcznej (wolne bajty: %1)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>Lista odtwarzania jest większa niż %1 MiB</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Pobieranie listy odtwarzania utknęło: mniej niż %1 B/s przez %2 s</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>Plik nie jest listą odtwarzania</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Zarządzaj listami odtwarzania</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Zapisane listy odtwarzania:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Wczytaj ponownie listę odtwarzania</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Pobierz tę listę odtwarzania ponownie, z pominięciem pamięci podręcznej</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Aktualizuj przewodnik TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Konta Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Brak zaznaczenia</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Potwierdź zastąpienie</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Aktualizowanie przewodnika TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Ostatnia aktualizacja przewodnika TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista odtwarzania:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Brak w pamięci podręcznej</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Przewodnik TV nie został zaktualizowany</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Lista odtwarzania o nazwie „%1” jest już zapisana.
Zastąpić ją?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Wybierz listę odtwarzania do edycji.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Edytuj listę odtwarzania</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Automatycznie wykryj URL przewodnika TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nazwa listy odtwarzania:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL przewodnika TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Przesunięcie przewodnika TV:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Nazwa i URL nie mogą być puste.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Wybierz listę odtwarzania do aktualizacji.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Ta lista odtwarzania jest plikiem lokalnym, więc nie ma czego pobierać.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Wybierz listę odtwarzania do usunięcia.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Usunąć listę odtwarzania „%1”?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Lista odtwarzania usunięta</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Lista odtwarzania została usunięta i wyładowana z odtwarzacza.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Konto Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serwer (z portem):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Pozostaw puste, aby wykryć automatycznie</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nazwa użytkownika, hasło i serwer są wymagane.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Konto Xtream o nazwie „%1” jest już zapisane.
Zastąpić je?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Wybierz konto do edycji.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Wybierz konto do aktualizacji.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Wybierz konto, aby wyświetlić informacje.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Informacje Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Nie udało się pobrać informacji:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Wygasa:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Okres próbny:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Aktywne połączenia:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>Maks. liczba połączeń:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Formaty wyjściowe:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Autoryzowano:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Komunikat:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>Port HTTPS:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokół:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Czas serwera:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>Odpowiedź serwera nie zawiera informacji o koncie.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Informacje o koncie Xtream API</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Wybierz konto do usunięcia.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Usunąć konto „%1”?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Serwer odrzucił nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>Serwer nie jest adresem internetowym. Wpisz go jako http://host:port lub https://host:port, na przykład http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>Indeksowanie przewodnika TV...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Wczytywanie przewodnika TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globalny przewodnik TV</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Odśwież EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Pobierz ponownie i odśwież dane EPG dla tego źródła</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Tytuł audycji...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Poprzedni dzień</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Następny dzień &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Wybierz audycję, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista odtwarzania: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Brak dostępnych list odtwarzania.

Najpierw dodaj listę odtwarzania lub konto Xtream API,
a następnie ponownie otwórz przewodnik TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Wczytywanie danych EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Poczekaj, trwa aktualizacja EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Pobieranie danych EPG...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Przekroczono limit czasu aktualizacji EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Brak danych EPG.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Źródło EPG może być niedostępne.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Spróbuj odświeżyć EPG dla tego źródła.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Odświeżanie...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Nie udało się odświeżyć EPG:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Przekroczono limit czasu odświeżania EPG.
Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>Brak danych EPG.
Źródło EPG może być niedostępne.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Nie udało się wczytać kanałów listy odtwarzania.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Nie znaleziono kanałów z danymi EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Brak audycji w tym dniu.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Brak kanałów w EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Kanał: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Szczegóły audycji</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Czas: {start} - {end}</translation>
    </message>
</context>
</TS>
