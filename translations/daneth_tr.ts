<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Kanal Seç</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Bir kanal seçin</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Kanalları filtrelemek için yazın...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Geçerli Oynatma Listesi</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Geçerli: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Oynatma listesi: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Kanalları yüklemek için bir kaynak seçin...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Yapılandırılmış oynatma listesi veya hesap yok.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Kanallar yükleniyor...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d kanal</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Oynatma listesi için kaynak URL&apos;si yok.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Oynatma listesi yükleniyor:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Geçersiz hesap bilgileri.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Kategoriler yükleniyor:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Bir kategori seçin --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d kategori. Kanalları görmek için birini seçin.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Kategoride ara...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Kanallar yükleniyor:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Kategorisiz</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>TV rehberi %1 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>TV rehberi indirmesi durdu: %2 saniye boyunca saniyede %1 bayttan az</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Sunucu bir TV rehberi döndürmedi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Kurulum Sorunu</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player başlatılamıyor, çünkü video bileşeni (libmpv) yüklenemedi.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Lütfen Daneth Player&apos;ı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Yeni bir sürüm mevcut: {v}. Kullandığınız sürüm: {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Yeni Oynatıcı</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Yeni bir oynatıcı penceresi açılamadı:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Ayarlar Kaydedilemedi</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Ayarlar şuraya kaydedilemedi:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Neden:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Bu sorun giderilene kadar favoriler ve son kullanılanlar korunmayabilir.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Yayının kategorisi denetleniyor...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ayarlar kaydedilmedi</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Bu değişiklikler kaydedilemedi ve pencere kapanınca kaybolacak:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Özel User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy kullan</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Kayıtlı proxy seç...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Başlangıçta</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>6 Saatte Bir</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>12 Saatte Bir</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>24 Saatte Bir</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Yalnızca Elle</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Bölüm başına kullanılan alanı görüntüleyin ve seçerek temizleyin.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Oynatma Listesi Geçmişi</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Son Kanallar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Daha Sonra İzle</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favori Kategoriler</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Devam Etme Konumları</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Kanal Logosu Önbelleği</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>TV Rehberi Önbelleği</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Oynatma Listesi Önbelleği</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Listelenen tüm öğeleri temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Bu işlem Daneth ekran görüntülerinizi ve video kayıtlarınızı silecek.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Bu işlem kayıtlı oynatma listelerinizi silmez.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın Bilgisi</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Seçili hücrede etkin yayın yok.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Etkin yayın yok.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Oynatma Listesi Sırası</translation>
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
        <translation>Doğal A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Doğal Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Başlangıç Eylemi</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Son oynatma listesini yükle</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Son yayını oynat</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Son Çoklu Görünümü geri yükle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Yeniden başlatma gerekir)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Temizlik...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Kullanılmayan önbellek dosyalarını ve verileri kaldır</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Önbelleğe alınmış bir oynatma listesinin ne sıklıkla yeniden indirileceği. Yenilemeler arasında liste önbellekten anında açılır.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Varsayılan User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Varsayılan TV Rehberi Zaman Kayması:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Siz bir şey izlerken oynatma listelerinin ve TV rehberlerinin arka planda ne kadar hızlı indirilebileceği. Yayının görüntü kalitesini etkilemez ve Yeniden Yükle&apos;ye kendiniz bastığınızda asla uygulanmaz.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Yalnızca bir kanal oynatılırken geçerlidir; böylece arka plandaki indirme takılmaya yol açmaz. Düşük değer daha hafiftir; Sınır yok en hızlısıdır.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>TV Rehberini Yenileme:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Oynatma Listesini Yenileme:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Arka Plan İndirme Hızı:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Varsayılan Kategori Sıralaması:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Varsayılan Kanal Sıralaması:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Taramasızlaştırma filtresini varsayılan olarak etkinleştir</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Etkinleştirildiğinde, oynatma başladığında taramasızlaştırma otomatik olarak uygulanır</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Filigranı göster</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Videonun üzerinde filigran göster</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Kayıt göstergesini göster</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Kayıt sürerken yanıp sönen bir gösterge göster</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>PIN&apos;i Temizle</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Korumalı kategoriler:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Seçilenlerin korumasını kaldır</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Ebeveyn PIN&apos;i ayarlı</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Ebeveyn PIN&apos;i ayarlı değil</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN&apos;i Değiştir</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN Ayarla</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Temizlemek için mevcut PIN&apos;i girin</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN Temizlendi</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Ebeveyn PIN&apos;i ve tüm kategori korumaları kaldırıldı.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Korumayı kaldırmak için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Dil {lang} olarak değiştirildi.

Değişikliğin geçerli olması için uygulamanın yeniden başlatılması gerekiyor.

Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Yeniden Başlatma Gerekli</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Etkin yayın yok</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Etkin bir yayını olan bir hücre seçin.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>En boy oranı</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Ortalama bit hızı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Piksel biçimi</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Piksel başına bit</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Ses kanalları</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Kanal sayısı</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Tüm ses parçaları</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Bu oynatma listesi için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Bu hesap için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Şimdi oynatılıyor</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Öğe kimliği eksik; eklenemiyor.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Daha Sonra İzle&apos;ye eklendi.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Giriş bulunamadı; hiçbir şey kaldırılmadı.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Son oynatılan</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(son yayın yok)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Son yayın yok</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Yayın URL&apos;sini Kopyala</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Panoya kopyalanamadı.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Yayın URL&apos;si kopyalandı</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Yayın Başlığını Kopyala</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Mevcut PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Ebeveyn PIN&apos;i Ayarla</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Yeni PIN&apos;i girin (4 hane):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>PIN&apos;i onaylayın:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN tam olarak 4 haneli olmalıdır</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>PIN&apos;ler eşleşmiyor</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>PIN kaydedilemedi.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN Girin</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Ebeveyn PIN&apos;i Gerekli</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>4 haneli PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Çok fazla yanlış PIN. %1 sn sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Önce PIN Ayarlayın</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Ebeveyn PIN&apos;i ayarlanmamış. Şimdi ayarlamak ister misiniz?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Koruma eklemek için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Oynatma Listesi Bulunamadı</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Son yüklenen oynatma listesi kaldırılmış. Lütfen Oynatma Listelerini Yönet bölümünden yeni bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON Dosyaları (*.json);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>Yapılandırmayı dışa aktarmak için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Yapılandırmayı Dışa Aktar</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>Bu, programın kendi yapılandırma dosyasıdır; başka bir dosya seçin.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Yapılandırma şuraya aktarıldı:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>Dosya, hesap ve proxy parolalarınızı içerir: gizli tutun.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Yapılandırma dışa aktarılamadı:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>Yapılandırmayı içe aktarmak için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Yapılandırmayı İçe Aktar</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>İçe Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Yapılandırma içe aktarılamadı:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Yapılandırma dosyası bir JSON nesnesi içermelidir.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>Ayarlar şu anda kullanımda, ancak şuraya kaydedilemedi:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Yapılandırma başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Henüz favori yok)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Son oynatılan)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Henüz son kanal yok)</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Daha sonra izlenecek öğe yok)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>Bu girişin Xtream hesabı artık kayıtlı değil.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Kategorinin Yıldızını Kaldır</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Kategoriyi Yıldızla</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Ebeveyn Korumasını Kaldır</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ebeveyn Koruması Ekle</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Daha Sonra İzle&apos;den Kaldır</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Daha Sonra İzle&apos;ye Ekle</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Favorilere Ekle</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Kanal ara...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Film ara...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Dizi ara...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Bu ayarın kılavuzunu aç</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Kare ilerlet</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Kare geri al</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hız</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Taramasızlaştırma</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Ekstra stereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi Kapat</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Sesi Artır</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Sesi Azalt</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Çıkış Aygıtı</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(oynatıcı yok)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(aygıt yok)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Korumalı)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tüm Kanallar</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favori Yayınlar</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Önbellek: {n} sn</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Önbellek: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Ses: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Ekran görüntüsü kaydedildi: %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Ekran görüntüsü alınamadı</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Canlı TV yayınları için zengin özellikli bir IPTV oynatıcı.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 bir medya oynatıcıdır. Herhangi bir kanal veya içerik sağlamaz, barındırmaz ya da içermez.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 %2 geliştiricileri</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Üçüncü Taraf Lisansları</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Lisans metni bulunamadı.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Oynatma Listesi İçe Aktarma</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Dosya bulunamadı:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Oynatma listesi dosyası içe aktarılamadı:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS, Daneth Player&apos;ın önceki bir oturumdaki dosyayı ancak siz onu yeniden seçtikten sonra açmasına izin verir. Dosyayı pencereye sürükleyin veya Dosya menüsünden yeniden açın.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Bağımsız yeni bir oynatıcı penceresi aç</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Tam Ekranı Aç/Kapat (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Resim İçinde Resim (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Çoklu Görünüm (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Son Çoklu Görünümü Geri Yükle</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Oynatma Listelerini Görüntüle</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorileri Görüntüle</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Daha Sonra İzle&apos;yi Görüntüle</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Açık Mod</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Filigranı Göster</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Kayıt Göstergesini Göster</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Kayan Oynatıcı Araç Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Yayınları Otomatik Kaydet</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Kayıtlar Klasörünü Aç</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ekran Görüntüleri Klasörünü Aç</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Düşük Gecikmeli Kayıt</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Arabellekli Kayıt</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Yardımı Görüntüle (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Bu kategoriye erişmek için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Öğe kimliği eksik; giriş kaldırılıyor.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Kategorileri Sırala</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Diziyi Görüntüle</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtreler: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filtre başarısız: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Ses filtreleri: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Ses filtresi başarısız: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Çoklu Görünüm modunda kayıt kullanılamaz.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Kayıt için Çoklu Görünümden çıkın.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>Hiçbir yayın oynatılmazken kayıt kullanılamaz.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Kayıt için bir yayın oynatın.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Kayıt başlatılamadı.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Kayıt başarısız: hiçbir dosya yazılmıyor.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>{position} konumundan devam edilsin mi? (Toplam {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Oynatmaya Devam Et</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategori: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>{total} eşleşmenin ilk {shown} tanesi gösteriliyor. Daraltmak için daha fazla yazın.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Yayın URL&apos;si:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Yerel Dosya:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Medya Dosyası Seç</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Medya Dosyaları (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Lütfen bir yayın URL&apos;si girin.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Lütfen yerel bir dosya seçin.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Oynat / Devam Et</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Kaydı Başlat/Durdur</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Ses Parçası Seç</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Altyazı Parçası Seç</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Sesi Kapat / Aç</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Önceki Kanal</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Sonraki Kanal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Altyazıları Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Video parçası yok</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Altyazı parçası yok</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Kullanılabilir altyazı parçası yok</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Kullanılabilir ses parçası yok</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Video parçası {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Ses: Yok</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Ses parçası {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Ses: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Altyazı: Yok</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Altyazı: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim İçinde Resim</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Resim İçinde Resim, Çoklu Görünüm modunda kullanılamaz.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Resim İçinde Resim&apos;i kullanmak için Çoklu Görünümden çıkın.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 saniye</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 saniye</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 dakika</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 dakika</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 dakika</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 dakika</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Son işleme</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Blok giderme</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Halka giderme</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Bant giderme (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Gürültü ekle</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Siyah kenarlık ekle</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Yazılımsal ölçekleme</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Fazı otomatik algıla</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Kulaklık iyileştirmesi</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Ses normalleştirme</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Uygulama Kısayolları</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Oynatma Listelerini Aç</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Kategorilere dön</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Oynatma Kısayolları</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Bir kare ileri</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Bir kare geri</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Kanallar Arasında Gezinme</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Sonraki kanal</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Önceki kanal</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Sarma Kısayolları</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>-/+ 10 saniye sar</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>-/+ 1 dakika sar</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>-/+ 10 dakika sar</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Ses Düzeyi Kısayolları</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Sesi azalt / artır</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Fare Tekerleği</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Sesi artır / azalt</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Video Kısayolları</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Altyazılar arasında geçiş yap</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Ses parçaları arasında geçiş yap</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>En boy oranları arasında geçiş yap</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>İstatistikleri göster (aç/kapat)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Bir kare ileri</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Bir kare geri</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Atla -1 / +1 dakika</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Atla -10 / +10 dakika</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← veya ↓/→ veya B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Başlarken</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Oynatma listesi ekleme</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>M3U oynatma listeleri (URL veya yerel dosya) ve Xtream API hesapları ekleyebileceğiniz Oynatma Listesi Yöneticisi&apos;ni açar.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U oynatma listesi</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Bir URL girin veya yerel bir .m3u/.m3u8 dosyası seçin. Kolay tanınır bir ad verin.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Sunucu URL&apos;sini, kullanıcı adını ve parolayı girin. Oynatıcı Canlı TV, Filmler ve Diziler kategorilerini otomatik olarak algılar.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Sürükle &amp; bırak</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>.m3u dosyalarını veya URL&apos;leri doğrudan pencereye bırakarak hemen yükleyin.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Hızlı oynatma</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Herhangi bir URL&apos;yi veya yerel medya dosyasını oynatma listesi kitaplığınıza kaydetmeden hemen oynatın.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Son yüklenen oynatma listelerini ve Xtream API hesaplarını hızlıca yeniden açın.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Kanallarını/yayınlarını görmek için bir kategoriye tıklayın.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Filtrelemek için arama kutusuna yazın. Normal oynatma listelerinde tümünde, yalnızca kategorilerde veya yalnızca kanallarda aramayı seçebilirsiniz.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Oynatma listesi sırası, A-Z, Z-A veya doğal sıralamaya (sayıları doğru işler) göre dizmek için Sırala düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Önceki görünüme dönmek için Geri düğmesine tıklayın veya Backspace tuşuna basın.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream API&apos;de gezinme</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Ana görünüm</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Canlı TV, Filmler ve Diziler ile yıldızladığınız favori kategorileri gösterir.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Önce kategorilere, sonra kanallara göz atın. EPG verileri, varsa şu anki ve sonraki programı gösterir.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Kategoriye göre göz atın, ayrıntıları (afiş, açıklama, oyuncular) görmek için bir filme tıklayın, ardından İzle&apos;ye basın.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Kategoriye göre göz atın, sezonları görmek için bir dizi seçin, ardından bölümleri seçin.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Oynatma denetimleri</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Oynat menüsü / klavye kısayolları</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Hız denetimi</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Oynat menüsündeki Hız alt menüsü 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x ve 1.75x hızlarını sunar.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Kayan araç çubuğu</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Oynatma denetimlerini göstermek için fareyi videonun alt kısmına getirin.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>İçerir: Oynat/Duraklat, Durdur, kaydı aç/kapat, Sessiz, ses kaydırıcısı, Tam ekran, Ekran görüntüsü, ses parçası, altyazı parçası, önceki/sonraki kanal.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video ayarları</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Video menüsü</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Birden fazla varsa video parçasını seçin.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>F, F11 veya ESC ile açıp kapatın. Video menüsünden de yapılabilir.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Geçerli kareyi yakalar (Ekran görüntüleri klasörüne kaydedilir).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Video filtreleri</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Geçmeli tarama bozulmalarını giderir (IPTV için varsayılan olarak açık).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Genel video kalitesi iyileştirmesi.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Sıkıştırmadan kaynaklanan bloklanmayı azaltır.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Kenarlardaki halkalanma bozulmalarını azaltır.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Geçişlerdeki renk bantlanmasını yumuşatır.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Film greni efekti ekler.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Videonun çevresine boşluk ekler.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Yazılım tabanlı ölçeklendirmeyi zorunlu kılar.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Telesine içerik için otomatik faz algılama.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses ayarları</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Ses menüsü</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Ses parçasını seçin (kısayol: geçiş için # veya Shift+3).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Sesi araç çubuğundan veya bağlam menüsünden kapatıp açın.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Sesi aç/kıs</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Ses düzeyini ayarlayın (kısayollar: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Mevcut seçenekler arasından ses çıkış aygıtını seçin.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Ses filtreleri</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Stereo ayrımını güçlendirir.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Müzikteki vokalleri kaldırmaya çalışır.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Kulaklıkla daha iyi dinleme için crossfeed.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Ses düzeyini otomatik olarak dengeler.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Bir altyazı parçası seçin veya altyazıları kapatın.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Geçiş</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Mevcut altyazılar arasında geçiş yapmak için J&apos;ye, geriye doğru geçmek için Shift+J&apos;ye basın.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Kitaplık özellikleri</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Herhangi bir kanala/yayına sağ tıklayıp Favorilere Ekle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Görünüm menüsü yıldızlanan tüm öğeleri gösterir.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Xtream API modunda kategorilerin tamamını yıldızlayın; hızlı erişim için ana görünümde yer alırlar.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Xtream API film/dizi ayrıntı sayfalarında, daha sonra izlemek üzere kaydetmek için Daha Sonra İzle&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Görünüm menüsündeki Daha Sonra İzle, kaydettiğiniz filmleri ve dizileri gösterir.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Hızlıca yeniden oynatmak için son oynatılan kanalları listeler.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>VOD içerikleri (filmler, dizi bölümleri) kaldığınız yeri hatırlar.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Yeniden açtığınızda kaldığınız yerden devam etmek isteyip istemediğiniz sorulur.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Kayıt menüsü</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Etkinleştirildiğinde kayıt, oynatma başlarken otomatik olarak başlar.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Geçerli kaydı elle durdurur.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Kayıtlar klasörünü dosya yöneticinizde açar.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Ekran görüntüleri klasörünü açar.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Kayıt modları</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>En az arabellek, kayıt hemen başlar. Kararlı bağlantılar için en iyisi.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Kararsız bağlantılarda daha akıcı kayıt için ek önbellek.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Görünüm seçenekleri</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>Tam ekrana girmek/çıkmak için F, F11 veya ESC.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Görünüm menüsündeki Yayın Bilgisi, geçerli yayının teknik ayrıntılarını gösterir.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Görünüm menüsündeki TV Rehberi, geçerli canlı kanalın EPG&apos;sini açar (varsa).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Açık/koyu mod</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Açık ve koyu tema arasında geçiş yapar.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Oynatıcı ayarlarını ayrıntılı olarak yapılandırın.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Seçenekler &amp; yapılandırma</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Kanal logoları, EPG önbelleği, geçmiş, favoriler ve daha fazlası dahil önbelleğe alınmış verileri temizler.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Oynatıcı başladığında ne olacağını seçin.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Ayarları bir yedek dosyasından yükler.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Yedekleme veya aktarım için tüm ayarları bir dosyaya kaydeder.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Korunan kategoriler kilit simgesiyle gösterilir ve izlemek için PIN girilmesi gerekir.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Klavye kısayolları başvurusu</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>İpuçları &amp; püf noktaları</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Kategorilere hızlı erişim</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Sık kullandığınız Xtream API kategorilerini ana görünümde göstermek için yıldızlayın.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Doğal sıralama</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Numaralı kanalları doğru sıralamak için doğal A-Z sıralamasını kullanın.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Bağlam menüsü</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Tüm menü seçeneklerine hızlı erişim için videoya sağ tıklayın.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG güncellemeleri</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>EPG verileri belirli aralıklarla otomatik olarak güncellenir; elle yenileme tercihlerde bulunur.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Daneth Player Yardımı</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Tüm özellikler için kapsamlı bir kılavuz</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Klavye kısayolları için Yardım menüsüne bakın.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Tam metin:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 aşağıdaki açık kaynaklı yazılımlarla oluşturulmuştur. Her bileşen kendi lisansı altında kullanılır ve lisans metinlerinin tamamı uygulamayla birlikte sunulur.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Paketteki diğer sistem kitaplıkları (Mesa, PulseAudio, ALSA, X11, fontconfig ve diğerleri) her biri kendi açık kaynak lisansı altında kullanılır. Telif hakkı bildirimleri pakete dahildir.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Tarayıcınız açılamadı. Adres panoya kopyalandı:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>CANLI TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Video {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Ses {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Altyazı {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (varsayılan)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Taramasızlaştırma Açık</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Taramasızlaştırma Kapalı</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Ekstra stereo Açık</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Ekstra stereo Kapalı</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Kanal hatası</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Oynatma Listesini İçe Aktar</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>&quot;%1&quot; adlı bir Xtream hesabı zaten kayıtlı.
Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>&quot;%1&quot; adlı bir oynatma listesi zaten kayıtlı.
Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Oynatma listesi yöneticisini aç</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Yenilemeyi durdur</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Az önce güncellendi</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 dakika önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} dakika önce güncellendi</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 saat önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} saat önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} gün önce güncellendi</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Oynatma listesi sunucuda bulunamadı</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Sunucu bu kimlik bilgilerini reddetti</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Sunucu yanıt vermedi</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Sunucu bir oynatma listesi döndürmedi</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Yenilenemedi</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>Oynatma listesi gösterilemedi.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Oynatma listesi indirilemedi:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Oynatma listesi yükleniyor...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Yenileme durduruldu</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL&apos;si:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Dosyadan içe aktar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini Otomatik Algıla</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Zaman Kayması:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma listesi</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Sunucu (bağlantı noktasıyla):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Otomatik algılama için boş bırakın</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Oynatma Listesi Dosyası Seç</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U dosyaları (*.m3u *.m3u8);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Lütfen bir oynatma listesi adı girin.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Lütfen bir oynatma listesi dosyası seçin.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Lütfen bir M3U URL&apos;si girin.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Simge Önbelleğini Temizle</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Bu işlem önbelleğe alınmış tüm kanal logolarını silecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Simge önbelleği başarıyla temizlendi.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Bu işlem Daneth ekran görüntülerinizi ve video kayıtlarınızı kalıcı olarak silecek.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Ayrıntılar yüklenemedi:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film kimliği eksik.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Film bilgisi yüklenemedi:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Film ayrıntıları yükleniyor...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Çıkış tarihi:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Eklenme:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Uzantı:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Oyuncular:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Yönetmen:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Film Ayrıntıları</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Dizi kimliği eksik.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Dizi bilgisi yüklenemedi:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Dizi ayrıntıları yükleniyor...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Dizi Ayrıntıları</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>{n}. Sezon</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görsel</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>{n}. Bölüm</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Bölüm:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Yayın tarihi:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Bölüm Ayrıntıları</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Ad, kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Arama yapmak için önce bir kategori seçin.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>{kind} kategorileri yükleniyor...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Kategoriler yüklenemedi:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Kategorilerde ara...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Bu kategoride öğe yok.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>{name} yükleniyor...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Öğeler yüklenemedi:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Bilinmeyen katalog türü: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP Proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Tüm bağlantılar için HTTP proxy&apos;yi etkinleştir</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>ör. 127.0.0.1 veya </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>ör. 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Bağlantıyı Test Et</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Ana makine:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Kayıtlı proxy&apos;ler:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Kayıtlı Proxy&apos;ler</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Proxy kaydetmek için ana makine gereklidir.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Geçersiz bağlantı noktası.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy&apos;yi Kaydet</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Proxy adı:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>&quot;%s&quot; adlı bir proxy zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Silmek için kayıtlı bir proxy seçin.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy&apos;yi Sil</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>Kayıtlı &quot;%s&quot; proxy&apos;si silinsin mi?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test ediliyor...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Geçersiz bağlantı noktası</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Ana makine gerekli</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>Tamam - IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Hata: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Bağlantı reddedildi</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>TV rehberi bozuk: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>Dosya bir TV rehberi değil</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>TV rehberinde kanal veya program yok</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG yalnızca canlı Xtream API yayınları için kullanılabilir.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Bu kanal için önbellekte TV rehberi kaydı yok. Önbelleği yenilemek için TV rehberini Oynatma Listelerini Yönet bölümünden güncelleyin.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Başlıksız)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 program (önbellekte)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} program (önbellekte)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>TV Rehberi - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>EPG için hesap veya yayın kimliği eksik.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>Bu kanal için şu anda EPG yok.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} program</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>EPG yüklenemedi: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Çoklu Görünüm</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Çoklu Görünüm açık. Ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Düzeni Değiştir</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Çoklu Görünümden Çık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 Yatay</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 Dikey</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2 Izgara</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 Sol</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 Üst</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2 Izgara</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3 Izgara</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3 Izgara</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Çoklu Görünüm Düzenini Değiştir</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Çoklu Görünüm Düzeni Seç</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>veya yeni bir düzen seçin</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Yayın {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Yayını Değiştir...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Yayını Kaldır</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Etkin Yap (Ses)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Izgarayı Geri Yükle</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Hücreyi Büyüt</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Kaynak Yok</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>Yapılandırılmış oynatma listesi veya Xtream API hesabı yok.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Lütfen önce bir oynatma listesi veya Xtream API hesabı ekleyin.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Resim İçinde Resmi aç/kapat</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Çoklu Görünümü aç/kapat</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Yardımı Görüntüle</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>sunucuda bu yayın yok (HTTP hatası %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>sunucu erişimi reddetti (HTTP hatası %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>sunucuda dahili bir hata oluştu (HTTP hatası %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>sunucu HTTP hatası %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>sunucu bağlantıyı reddetti.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>sunucunun adresi bulunamadı.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>sunucu bir video yayını göndermedi.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>sunucu yanıt vermedi.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>yayın açılamadı.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>Bu kanal oynatılamadı: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Sunucuya hâlâ bağlanılıyor...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>Hiçbir ses aygıtı açılamadı: yayın sessiz oynatılıyor.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Eşleşme yok)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>Kayıtlı ebeveyn PIN&apos;i bozuk (metin değil), bu yüzden hiçbir PIN onunla doğrulanamaz. Kilidi açmak için config.json dosyasını bir yedekten geri yükleyin.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>Dosya bir yapılandırma değil: metni geçerli JSON verisi değil.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>Dosyadaki &quot;%1&quot; değerinin türü yanlış; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Kaydedildiğinde yapılandırma %1 MB yer kaplardı; bu, bir yapılandırma dosyasının alabileceği %2 MB&apos;tan fazladır; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>Dosyadaki imza anahtarları, güncelleme akışı ve filigran adresi alınmadı: bu kurulum kendi değerlerini korur.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>Sunucu boş bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>Sunucu veri yerine bir web sayfası gönderdi.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>Yanıt yarıda kesildi.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>Sunucunun yanıtı oynatıcının okuyabileceği bir veri değil.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Sunucu kullanıcı adını veya parolayı reddetti.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>Sunucunun yanıtı istenen liste değil.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Zaten Sonra İzle listesinde.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>TV rehberi güncellemesi başarısız oldu:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>Bir kategorinin içinde arama yalnızca onun kanallarında yapılır.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Kayıt şuraya kaydedildi: %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>Klasör açılamadı. Yolu panoya kopyalandı:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>Oynatma listesi dosyası açılamadı:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>Oynatma listesi dosyası bulunamadı: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Bu adres hiçbir oynatma listenizde veya hesabınızda yok. Oynatmak için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Son yayın: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Çoklu Görünüm: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategori: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>video oynatıcı güvenli sunucuların sertifikalarını denetleyecek şekilde ayarlanamadı, bu yüzden başlatılmadı.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>%1 değiştiriliyor</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Xtream hesabı ekleniyor</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Oynatma listesi ekleniyor</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Hücre {num}

Yayın eklemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Yeniden bağlanılıyor...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Hücre {num}

Yüklenemedi
Yeniden denemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Hücre {num}

Yayın kullanılamıyor
Değiştirmek için sağ tıklayın</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Resim İçinde Resim&apos;i kapat (ana pencereye dön)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim İçinde Resim</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>Oynatma listesi önbellek klasöründeki boş alana sığmıyor (%1 bayt boş)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>Oynatma listesi %1 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Oynatma listesi indirmesi durdu: %2 saniye boyunca saniyede %1 bayttan az</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>Dosya bir oynatma listesi değil</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Oynatma Listelerini Yönet</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Kayıtlı Oynatma Listeleri:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Önbelleği yok sayarak bu oynatma listesini yeniden indir</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>TV Rehberini Güncelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API Hesapları:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Seçim Yok</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Değiştirmeyi Onayla</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>TV rehberi güncelleniyor...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Son TV rehberi güncellemesi:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Oynatma listesi:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Önbellekte değil</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV rehberi güncellenmedi</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>&quot;%1&quot; adlı bir oynatma listesi zaten kayıtlı.
Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Lütfen düzenlemek için bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini Otomatik Algıla</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Zaman Kayması:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Geçersiz Giriş</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Ad ve URL boş olamaz.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Lütfen güncellemek için bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Bu oynatma listesi yerel bir dosya, bu nedenle indirilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Lütfen kaldırmak için bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Kaldırmayı Onayla</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; oynatma listesi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Oynatma Listesi Kaldırıldı</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Oynatma listesi kaldırıldı ve oynatıcıdan çıkarıldı.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API Hesabı</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Parolayı gizle</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Sunucu (bağlantı noktasıyla):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Otomatik algılama için boş bırakın</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>&quot;%1&quot; adlı bir Xtream hesabı zaten kayıtlı.
Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Lütfen düzenlemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Lütfen güncellemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Lütfen bilgilerini görüntülemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API Bilgisi</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Bilgi alınamadı:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Hesap:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Deneme:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Etkin bağlantılar:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>En fazla bağlantı:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oluşturulma:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Çıkış biçimleri:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Yetkili:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mesaj:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>HTTPS bağlantı noktası:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Saat dilimi:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Sunucu saati:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>Sunucunun yanıtında hesap bilgisi yok.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream API Hesap Bilgisi</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Lütfen kaldırmak için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; hesabı kaldırılsın mı?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Sunucu kullanıcı adını veya parolayı reddetti.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>Sunucu bir web adresi değil. http://host:port veya https://host:port biçiminde girin, örneğin http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%%3)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>TV rehberi dizine ekleniyor...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>TV Rehberi yükleniyor...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG&apos;yi Yenile</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Bu kaynak için EPG verilerini yeniden indir ve yenile</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Program adı...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Önceki Gün</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Sonraki Gün &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Ayrıntıları görmek için bir program seçin</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Oynatma listesi: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Kullanılabilir oynatma listesi yok.

Lütfen önce bir oynatma listesi veya Xtream API hesabı ekleyin,
ardından TV Rehberini yeniden açın.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG verileri yükleniyor...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>EPG güncellenirken lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG verileri indiriliyor...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>EPG güncellemesi zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>EPG verisi yok.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>EPG kaynağı kullanılamıyor olabilir.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Bu kaynak için EPG&apos;yi yenilemeyi deneyin.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>EPG yenilenemedi:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>EPG yenilemesi zaman aşımına uğradı.
Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>EPG verisi yok.
EPG kaynağı kullanılamıyor olabilir.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Oynatma listesindeki kanallar yüklenemedi.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>EPG verisi olan kanal bulunamadı.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Bu gün için program yok.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>EPG&apos;de kanal yok.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Kanal: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Program Ayrıntıları</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Saat: {start} - {end}</translation>
    </message>
</context>
</TS>
