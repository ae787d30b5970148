<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Choisir une chaîne</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Choisissez une chaîne</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Tapez pour filtrer les chaînes...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Liste actuelle</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Actuelle&#xa0;: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Liste&#xa0;: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API&#xa0;: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Choisissez une source pour charger les chaînes...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Aucune liste de lecture ni aucun compte configuré.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Chargement des chaînes...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d chaînes</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Liste de lecture introuvable.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Aucune URL source pour la liste de lecture.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Chargement de la liste de lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Compte introuvable.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Identifiants du compte non valides.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Chargement des catégories&#xa0;:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Choisissez une catégorie --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d catégories. Choisissez-en une pour voir les chaînes.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Rechercher dans la catégorie...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Chargement des chaînes&#xa0;:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sans catégorie</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>Le guide dépasse %1 Mio</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Le téléchargement du guide est bloqué&#xa0;: moins de %1 octets par seconde pendant %2 secondes</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>Le serveur n&apos;a renvoyé aucun guide TV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problème d&apos;installation</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player ne peut pas démarrer car son composant vidéo (libmpv) n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Veuillez réinstaller Daneth Player.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Une nouvelle version est disponible&#xa0;: {v}. Vous utilisez la version {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau lecteur</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Impossible d&apos;ouvrir une nouvelle fenêtre de lecteur&#xa0;:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Échec de l&apos;enregistrement de la configuration</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans&#xa0;:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Raison&#xa0;:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Les favoris et éléments récents risquent de ne pas être conservés tant que ce problème n&apos;est pas résolu.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Vérification de la catégorie du flux...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Ces modifications n’ont pas pu être enregistrées et seront perdues à la fermeture de la fenêtre :</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personnalisé</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Utiliser un proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Choisir un proxy enregistré...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Toutes les 24 heures</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Manuellement uniquement</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Consultez l&apos;espace occupé par section et effacez de façon sélective.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historique des listes</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Chaînes récentes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>À regarder plus tard</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Catégories favorites</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Positions de reprise</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache des logos de chaînes</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache du guide TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache des listes de lecture</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Tout nettoyer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Voulez-vous vraiment nettoyer tous les éléments listés&#xa0;?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Vos captures d&apos;écran et enregistrements vidéo Daneth seront supprimés.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Vos listes de lecture enregistrées ne seront pas supprimées.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Infos sur le flux</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Aucun flux actif dans la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Aucun flux actif.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordre de la liste</translation>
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
        <translation>A - Z naturel</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Z - A naturel</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Action au démarrage</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Charger la dernière liste</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Lire le dernier flux</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurer la dernière multivue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Redémarrage nécessaire)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Supprimer les fichiers de cache et les données inutilisés</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Fréquence à laquelle une liste en cache est retéléchargée. Entre deux actualisations, elle s&apos;ouvre instantanément depuis le cache.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Décalage par défaut du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Vitesse à laquelle les listes de lecture et les guides TV peuvent se télécharger en arrière-plan pendant que vous regardez quelque chose. Cela n&apos;affecte pas la qualité d&apos;image du flux et ne s&apos;applique jamais lorsque vous cliquez vous-même sur Recharger.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Ne s&apos;applique que pendant la lecture d&apos;une chaîne, afin qu&apos;un téléchargement en arrière-plan ne la fasse pas saccader. Plus la valeur est basse, plus c&apos;est discret&#xa0;; Sans limite est le plus rapide.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Rechargement du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Rechargement de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Vitesse de téléchargement en arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Tri par défaut des catégories&#xa0;:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Tri par défaut des chaînes&#xa0;:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Activer le filtre de désentrelacement par défaut</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Si activé, le désentrelacement est appliqué automatiquement au début de la lecture</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Afficher le filigrane</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Afficher un filigrane en surimpression sur la vidéo</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Afficher l&apos;indicateur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Afficher un indicateur clignotant pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Effacer le code PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Catégories protégées&#xa0;:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Retirer la protection de la sélection</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Le code PIN parental est défini</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Le code PIN parental n&apos;est pas défini</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Modifier le code PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Définir le code PIN</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Saisissez le code PIN actuel pour l&apos;effacer</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>Code PIN effacé</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Le code PIN parental et toutes les protections de catégories ont été supprimés.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Saisissez le code PIN pour retirer la protection</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Langue changée en {lang}.

L&apos;application doit redémarrer pour que la modification prenne effet.

Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Aucun flux actif</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Sélectionnez une cellule avec un flux actif.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informations sur le flux</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Débit moyen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Format de pixel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits par pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canaux audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Nombre de canaux</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Toutes les pistes audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Liste de lecture introuvable.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Aucune URL de guide TV n&apos;est configurée pour cette liste.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Compte introuvable.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Aucune URL de guide TV n&apos;est configurée pour ce compte.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>En cours de diffusion</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Identifiant de l&apos;élément manquant&#xa0;; ajout impossible.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Ajouté à «&#xa0;À regarder plus tard&#xa0;».</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Entrée introuvable&#xa0;; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(aucun flux récent)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Flux récents</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Aucun flux récent</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copier l&apos;URL du flux</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Impossible de copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL du flux copiée</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copier le titre du flux</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Saisissez le code PIN actuel</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Définir le code PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Saisissez le nouveau code PIN (4 chiffres)&#xa0;:</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Confirmez le code PIN&#xa0;:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>Le code PIN doit comporter exactement 4 chiffres</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Les codes PIN ne correspondent pas</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>Impossible d&apos;enregistrer le code PIN.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Saisir le code PIN</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Code PIN parental requis</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Saisissez le code PIN à 4 chiffres</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Trop de codes PIN incorrects. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Définissez d&apos;abord un code PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Aucun code PIN parental n&apos;est défini. Voulez-vous en définir un maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Saisissez le code PIN pour ajouter une protection</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Liste introuvable</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>La dernière liste chargée a été supprimée. Veuillez choisir une nouvelle liste dans Gérer les listes de lecture.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>Saisissez le code PIN pour exporter la configuration</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>Il s&apos;agit du fichier de configuration du programme lui-même&#xa0;; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuration exportée vers&#xa0;:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>Ce fichier contient les mots de passe de vos comptes et proxys&#xa0;: gardez-le privé.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Impossible d&apos;exporter la configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>Saisissez le code PIN pour importer la configuration</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Impossible d&apos;importer la configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Le fichier de configuration doit contenir un objet JSON.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>Les paramètres sont appliqués, mais n&apos;ont pas pu être enregistrés dans&#xa0;:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuration importée avec succès.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Aucun favori pour l&apos;instant)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Dernière lecture)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Aucune chaîne récente pour l&apos;instant)</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Aucun élément à regarder plus tard)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>Le compte Xtream de cette entrée n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Retirer l&apos;étoile de la catégorie</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Marquer la catégorie d&apos;une étoile</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Retirer le contrôle parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ajouter le contrôle parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Retirer de «&#xa0;À regarder plus tard&#xa0;»</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Ajouter à «&#xa0;À regarder plus tard&#xa0;»</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Rechercher des chaînes...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Rechercher des films...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Rechercher des séries...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Rechercher des flux...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Ouvrir le manuel de ce paramètre</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacer</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastéréo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(aucun lecteur)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(aucun périphérique)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protégée)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Flux favoris</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Cache&#xa0;: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache&#xa0;: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume&#xa0;: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Capture d&apos;écran enregistrée dans %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Échec de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Un lecteur IPTV complet pour regarder la télévision en direct.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 est un lecteur multimédia. Il ne fournit, n&apos;héberge ni n&apos;inclut aucune chaîne ni aucun contenu.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 Les développeurs de %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licences tierces</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Le texte de la licence est introuvable.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importation de liste</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Fichier introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Impossible d&apos;importer le fichier de liste&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS ne permet à Daneth Player d&apos;ouvrir un fichier d&apos;une session précédente qu&apos;après que vous l&apos;avez à nouveau choisi. Faites glisser le fichier sur la fenêtre ou rouvrez-le depuis le menu Fichier.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Ouvrir un flux</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Ouvrir une autre fenêtre de lecteur indépendante</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Basculer en plein écran (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Image dans l&apos;image (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multivue (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurer la dernière multivue</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Afficher les listes de lecture</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Afficher les favoris</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Afficher «&#xa0;À regarder plus tard&#xa0;»</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guide TV global</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Afficher le filigrane</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Afficher l&apos;indicateur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Afficher la barre d&apos;outils flottante du lecteur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Enregistrer les flux automatiquement</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Ouvrir le dossier des enregistrements</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ouvrir le dossier des captures d&apos;écran</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Enregistrement à faible latence</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Enregistrement avec mémoire tampon</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Afficher l&apos;aide (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Saisissez le code PIN pour accéder à cette catégorie</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Identifiant de l&apos;élément manquant&#xa0;; suppression de l&apos;entrée.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Trier les catégories</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Voir la série</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivés</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtres&#xa0;: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Échec du filtre&#xa0;: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtres audio&#xa0;: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Échec du filtre audio&#xa0;: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>L&apos;enregistrement n&apos;est pas disponible en mode multivue.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Quittez la multivue pour enregistrer.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>L&apos;enregistrement n&apos;est pas disponible tant qu&apos;aucun flux n&apos;est lu.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Lisez un flux pour l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>Impossible de démarrer l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Échec de l&apos;enregistrement&#xa0;: aucun fichier n&apos;est en cours d&apos;écriture.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Reprendre à {position}&#xa0;? (Durée totale&#xa0;: {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Catégorie&#xa0;: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Affichage des {shown} premiers résultats sur {total}. Tapez davantage pour affiner la recherche.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recharger la liste</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL du flux&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Fichier local&#xa0;:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Choisir un fichier multimédia</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Fichiers multimédias (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Veuillez saisir l&apos;URL d&apos;un flux.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Veuillez choisir un fichier local.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Lecture / Reprise</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Démarrer/arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Choisir la piste audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Choisir la piste de sous-titres</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Couper / rétablir le son</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Désactiver les sous-titres</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Aucune piste vidéo</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Aucune piste de sous-titres</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Aucune piste de sous-titres disponible</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Aucune piste audio disponible</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Piste vidéo {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Vidéo&#xa0;: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Piste audio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio&#xa0;: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Sous-titres&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Sous-titres&#xa0;: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>Le mode PiP n&apos;est pas disponible en mode multivue.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Quittez la multivue pour utiliser le mode PiP.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 secondes</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 secondes</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minute</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minute</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minutes</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minutes</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Réduction des blocs</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Réduction des halos</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Suppression des bandes (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Ajouter du bruit</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Ajouter des bordures noires</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Mise à l&apos;échelle logicielle</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Détection automatique de la phase</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoké</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimisation pour casque</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalisation du volume</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Raccourcis de l&apos;application</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Ouvrir les listes de lecture</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Retour aux catégories</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Raccourcis de lecture</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avancer d&apos;une image</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Reculer d&apos;une image</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navigation entre les chaînes</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Raccourcis de déplacement</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Se déplacer de -/+ 10 secondes</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Se déplacer de -/+ 1 minute</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Se déplacer de -/+ 10 minutes</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Raccourcis du volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Baisser / augmenter le volume</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Augmenter / baisser le volume</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Raccourcis vidéo</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Changer de sous-titres</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Changer de piste audio</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Changer de format d&apos;image</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Afficher les statistiques (basculer)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Reculer / avancer de 1 minute</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Reculer / avancer de 10 minutes</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← ou ↓/→ ou B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Ajouter des listes de lecture</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Ouvre le gestionnaire de listes de lecture, où vous pouvez ajouter des listes M3U (URL ou fichier local) et des comptes Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Liste de lecture M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Saisissez une URL ou choisissez un fichier .m3u/.m3u8 local. Donnez-lui un nom parlant.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Saisissez l&apos;URL du serveur, le nom d&apos;utilisateur et le mot de passe. Le lecteur détecte automatiquement les catégories TV en direct, Films et Séries.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Glisser &amp; déposer</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Déposez des fichiers .m3u ou des URL directement sur la fenêtre pour les charger aussitôt.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Lecture rapide</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Lisez immédiatement n&apos;importe quelle URL ou fichier multimédia local sans l&apos;enregistrer dans votre bibliothèque de listes.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Rouvrez rapidement les listes de lecture et comptes Xtream API chargés récemment.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Cliquez sur une catégorie pour voir ses chaînes/flux.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Tapez dans le champ de recherche pour filtrer. Pour les listes de lecture classiques, cherchez dans tout, dans les catégories seules ou dans les chaînes seules.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Cliquez sur le bouton Trier pour classer selon l&apos;ordre de la liste, A-Z, Z-A ou le tri naturel (qui gère correctement les nombres).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Cliquez sur le bouton Retour ou appuyez sur Retour arrière pour revenir à la vue précédente.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navigation Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vue racine</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Affiche TV en direct, Films, Séries, ainsi que les catégories que vous avez marquées d&apos;une étoile.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Parcourez les catégories, puis les chaînes. Les données EPG indiquent le programme en cours et le suivant lorsqu&apos;elles sont disponibles.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Parcourez par catégorie, cliquez sur un film pour voir ses détails (affiche, description, distribution), puis Regarder.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Parcourez par catégorie, choisissez une série pour voir ses saisons, puis ses épisodes.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Commandes de lecture</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Lecture / raccourcis clavier</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Le sous-menu Vitesse du menu Lecture propose les vitesses 0.25x, 0.5x, 0.75x, 1x (normale), 1.25x, 1.5x et 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barre d&apos;outils flottante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Survolez le bas de la vidéo pour afficher les commandes de lecture.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Comprend : Lecture/Pause, Arrêt, activation de l&apos;enregistrement, Muet, curseur de volume, Plein écran, Capture d&apos;écran, piste audio, piste de sous-titres, chaîne précédente/suivante.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Vidéo</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Choisissez la piste vidéo si plusieurs sont disponibles.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Basculez avec F, F11 ou Échap. Également via le menu Vidéo.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Capture l&apos;image en cours (enregistrée dans le dossier des captures d&apos;écran).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtres vidéo</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Supprime les artefacts d&apos;entrelacement (activé par défaut pour l&apos;IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Amélioration générale de la qualité vidéo.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Réduit les artefacts de blocs dus à la compression.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Réduit les artefacts d&apos;oscillation autour des contours.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Adoucit les effets de bandes dans les dégradés.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Ajoute un effet de grain de film.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Ajoute des marges autour de la vidéo.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Force la mise à l&apos;échelle logicielle.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Détection automatique de phase pour les contenus télécinés.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Choisissez la piste audio (raccourci : # ou Maj+3 pour passer à la suivante).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Activez ou coupez le son via la barre d&apos;outils ou le menu contextuel.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Volume +/-</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Réglez le volume (raccourcis : 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Choisissez le périphérique de sortie audio parmi ceux disponibles.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtres audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Accentue la séparation stéréo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Tente de supprimer la voix de la musique.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed pour une meilleure écoute au casque.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Égalise automatiquement le volume sonore.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Choisissez une piste de sous-titres ou désactivez les sous-titres.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Faire défiler</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Appuyez sur J pour passer d&apos;un sous-titre disponible à l&apos;autre, Maj+J pour revenir en arrière.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Fonctions de la bibliothèque</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Faites un clic droit sur une chaîne/un flux et choisissez Ajouter aux favoris.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Le menu Affichage montre tous les éléments marqués d&apos;une étoile.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>En mode Xtream API, marquez des catégories entières d&apos;une étoile ; elles apparaissent dans la vue racine pour un accès rapide.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Sur les pages de détail des films/séries Xtream API, cliquez sur À regarder plus tard pour les garder pour plus tard.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>À regarder plus tard, dans le menu Affichage, montre vos films et séries enregistrés.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Liste les chaînes lues récemment pour les relancer rapidement.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>Les contenus VOD (films, épisodes de séries) mémorisent votre position.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>À la réouverture, il vous sera proposé de reprendre là où vous vous étiez arrêté.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Enregistrement</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Lorsqu&apos;il est activé, l&apos;enregistrement démarre automatiquement au début de la lecture.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Arrête manuellement l&apos;enregistrement en cours.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Ouvre le dossier des enregistrements dans votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Ouvre le dossier des captures d&apos;écran.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modes d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Mise en mémoire tampon minimale, démarrage immédiat de l&apos;enregistrement. Idéal pour les connexions stables.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Cache supplémentaire pour un enregistrement plus fluide sur les connexions instables.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 ou Échap pour entrer en plein écran ou le quitter.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Infos sur le flux, dans le menu Affichage, montre les détails techniques du flux en cours.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Guide TV, dans le menu Affichage, ouvre l&apos;EPG de la chaîne en direct en cours (si disponible).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Mode clair/sombre</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Basculez entre le thème clair et le thème sombre.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configurez en détail les paramètres du lecteur.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Options &amp; configuration</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Efface les données en cache : logos des chaînes, cache EPG, historique, favoris, etc.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Choisissez ce qui se passe au démarrage du lecteur.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Charge les paramètres depuis un fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Enregistre tous les paramètres dans un fichier pour les sauvegarder ou les transférer.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Les catégories protégées affichent un cadenas et demandent le code PIN pour être consultées.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Aide-mémoire des raccourcis clavier</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Trucs &amp; astuces</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Accès rapide aux catégories</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marquez d&apos;une étoile les catégories Xtream API que vous utilisez souvent pour les afficher dans la vue racine.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Tri naturel</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Utilisez le tri naturel A-Z pour classer correctement les chaînes numérotées.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Faites un clic droit sur la vidéo pour accéder rapidement à toutes les options des menus.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Mises à jour de l&apos;EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Les données EPG se mettent à jour automatiquement à intervalles réguliers ; une actualisation manuelle est possible dans les préférences.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Aide de Daneth Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Un guide complet de toutes les fonctions</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Pour les raccourcis clavier, voir le menu Aide.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texte intégral :</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 est construit avec les logiciels libres suivants. Chaque composant est utilisé sous sa propre licence, et les textes complets des licences sont fournis avec l&apos;application.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Les autres bibliothèques système du paquet (Mesa, PulseAudio, ALSA, X11, fontconfig, etc.) sont chacune utilisées sous leur propre licence libre. Leurs mentions de droits d&apos;auteur sont incluses dans le paquet.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Impossible d&apos;ouvrir votre navigateur. L&apos;adresse a été copiée dans le presse-papiers :</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV EN DIRECT</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Vidéo {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Sous-titres {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (par défaut)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Désentrelacement activé</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Désentrelacement désactivé</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastéréo activé</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastéréo désactivé</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Erreur de chaîne</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importer une liste de lecture</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Un compte Xtream nommé «&#xa0;%1&#xa0;» est déjà enregistré.
Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Une liste de lecture nommée «&#xa0;%1&#xa0;» est déjà enregistrée.
La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Ouvrir le gestionnaire de listes de lecture</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Arrêter l&apos;actualisation</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Mis à jour à l&apos;instant</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Mis à jour il y a 1 minute</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Mis à jour il y a {n} minutes</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Mis à jour il y a 1 heure</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Mis à jour il y a {n} heures</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Mis à jour il y a {n} jours</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Liste introuvable sur le serveur</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Le serveur a refusé ces identifiants</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Le serveur n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Impossible de joindre le serveur</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Le serveur n&apos;a pas renvoyé de liste de lecture</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Impossible d&apos;actualiser</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>Impossible d&apos;afficher la liste de lecture.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Échec du téléchargement de la liste de lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Chargement de la liste de lecture...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Actualisation arrêtée</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Ajouter une liste de lecture</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nom de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U&#xa0;:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importer depuis un fichier</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Détecter automatiquement l&apos;URL du guide TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Décalage du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serveur (avec port)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Laisser vide pour la détection automatique</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Choisir un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Fichiers M3U (*.m3u *.m3u8);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Le nom d&apos;utilisateur, le mot de passe et le serveur sont obligatoires.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Veuillez saisir un nom pour la liste de lecture.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Veuillez choisir un fichier de liste de lecture.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Veuillez saisir une URL M3U.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Vider le cache des icônes</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Tous les logos de chaînes en cache seront supprimés. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Le cache des icônes a été vidé.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Vos captures d&apos;écran et enregistrements vidéo Daneth seront définitivement supprimés.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Impossible de charger les détails&#xa0;:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Identifiant du film manquant.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Impossible de charger les infos du film&#xa0;:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Chargement des détails du film...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Ajouté&#xa0;:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Distribution&#xa0;:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Réalisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Détails du film</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Identifiant de la série manquant.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Impossible de charger les infos de la série&#xa0;:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Chargement des détails de la série...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Détails de la série</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Saison {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Épisode {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Épisode&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Date de diffusion&#xa0;:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Détails de l&apos;épisode</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Le nom, le nom d&apos;utilisateur, le mot de passe et le serveur sont obligatoires.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Choisissez d&apos;abord une catégorie pour lancer la recherche.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Chargement des catégories {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Impossible de charger les catégories&#xa0;:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Rechercher des catégories...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Aucun élément dans cette catégorie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Chargement de {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Impossible de charger les éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Type de catalogue inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Activer le proxy HTTP pour toutes les connexions</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>ex.&#xa0;: 127.0.0.1 ou </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>ex.&#xa0;: 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxys enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxys enregistrés</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>L&apos;hôte est obligatoire pour enregistrer un proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Port non valide.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Enregistrer le proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nom du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>Un proxy nommé «&#xa0;%s&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Choisissez un proxy enregistré à supprimer.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Supprimer le proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>Supprimer le proxy enregistré «&#xa0;%s&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Hôte obligatoire</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>OK - IP&#xa0;: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Erreur&#xa0;: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>Le guide TV est endommagé&#xa0;: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>Le fichier n&apos;est pas un guide TV</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>Le guide TV ne contient aucune chaîne ni aucun programme</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>L&apos;EPG n&apos;est disponible que pour les flux en direct Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Aucune entrée du guide TV en cache pour cette chaîne. Mettez à jour le guide TV depuis Gérer les listes de lecture pour actualiser le cache.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programme (en cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programmes (en cache)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guide TV - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>Compte ou identifiant de flux manquant pour l&apos;EPG.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>Aucun EPG disponible pour le moment pour cette chaîne.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} programmes</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>Échec du chargement de l&apos;EPG&#xa0;: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multivue</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La multivue est ouverte. Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Changer la disposition</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Quitter la multivue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 vertical</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Grille 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 gauche</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 haut</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Grille 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Grille 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Grille 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Changer la disposition de la multivue</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Choisir la disposition de la multivue</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>ou choisissez une nouvelle disposition</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Flux {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Changer de flux...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Retirer le flux</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Définir comme actif (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurer la grille</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Agrandir la cellule</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Aucune source</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>Aucune liste de lecture ni aucun compte Xtream API configuré.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Ajoutez d&apos;abord une liste de lecture ou un compte Xtream API.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Basculer l&apos;image dans l&apos;image</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Basculer la multivue</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>le serveur ne possède pas ce flux (erreur HTTP %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>le serveur a refusé l&apos;accès (erreur HTTP %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>le serveur a rencontré une erreur interne (erreur HTTP %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>le serveur a répondu avec l&apos;erreur HTTP %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>l&apos;adresse du serveur est introuvable.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>le serveur n&apos;a pas envoyé de flux vidéo.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>le serveur n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>le flux n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>Impossible de lire cette chaîne : %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Connexion au serveur en cours...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>Aucun périphérique audio n&apos;a pu être ouvert : le flux est lu sans son.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Aucun résultat)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>Le code PIN parental enregistré est endommagé (ce n&apos;est pas du texte) : aucun code ne peut être vérifié. Restaurez config.json depuis une sauvegarde pour déverrouiller.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>Le fichier n’est pas une configuration : son texte n’est pas du JSON valide.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>La valeur de « %1 » dans le fichier n&apos;a pas le bon type ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Une fois enregistrée, la configuration occuperait %1 Mo, plus que les %2 Mo qu&apos;un fichier de configuration peut contenir ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>Les clés de signature, le flux de mises à jour et l&apos;adresse du filigrane du fichier n&apos;ont pas été repris : cette installation conserve les siens.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>Le serveur a envoyé une réponse vide.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>Le serveur a envoyé une page web au lieu de données.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>La réponse a été tronquée.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>La réponse du serveur n’est pas une donnée que le lecteur peut lire.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>La réponse du serveur n’est pas la liste demandée.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Déjà dans « À regarder plus tard ».</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>La mise à jour du guide TV a échoué :</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>Dans une catégorie, la recherche ne porte que sur ses chaînes.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Enregistrement sauvegardé dans %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>Impossible d&apos;ouvrir le dossier. Son chemin a été copié dans le presse-papiers :</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>Impossible d&apos;ouvrir le fichier de la liste de lecture :</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>Fichier de liste introuvable : {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Cette adresse ne figure dans aucune de vos listes ni aucun de vos comptes. Saisissez le code PIN pour la lire</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Dernier flux : %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Multi-vue : %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>le lecteur vidéo n&apos;a pas pu être réglé pour vérifier les certificats des serveurs sécurisés, il n&apos;a donc pas été démarré.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Ajouter un compte Xtream</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Ajouter une liste de lecture</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Cellule {num}

Clic droit pour ajouter un flux</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Cellule {num}

Échec du chargement
Clic droit pour réessayer</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Cellule {num}

Flux indisponible
Clic droit pour changer</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Fermer le PiP (revenir à la fenêtre principale)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Image dans l&apos;image</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>La liste de lecture ne tient pas dans l&apos;espace libre du dossier de cache (%1 octets libres)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>La liste de lecture dépasse %1 Mio</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>Le téléchargement de la liste est bloqué&#xa0;: moins de %1 octets par seconde pendant %2 secondes</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>Le fichier n&apos;est pas une liste de lecture</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Gérer les listes de lecture</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listes enregistrées&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recharger la liste</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Retélécharger cette liste en ignorant le cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Mettre à jour le guide TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Comptes Xtream API&#xa0;:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Confirmer le remplacement</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Mise à jour du guide TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Dernière mise à jour du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Liste&#xa0;:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Pas en cache</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guide TV non mis à jour</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Une liste de lecture nommée «&#xa0;%1&#xa0;» est déjà enregistrée.
La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Veuillez sélectionner une liste à modifier.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifier la liste de lecture</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Détecter automatiquement l&apos;URL du guide TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nom de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U&#xa0;:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Décalage du guide TV&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Le nom et l&apos;URL ne peuvent pas être vides.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Veuillez sélectionner une liste à mettre à jour.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Cette liste est un fichier local&#xa0;: il n&apos;y a rien à télécharger.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Veuillez sélectionner une liste à supprimer.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Supprimer la liste «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Liste supprimée</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La liste a été supprimée et déchargée du lecteur.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Compte Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serveur (avec port)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Laisser vide pour la détection automatique</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Le nom d&apos;utilisateur, le mot de passe et le serveur sont obligatoires.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Un compte Xtream nommé «&#xa0;%1&#xa0;» est déjà enregistré.
Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Veuillez sélectionner un compte à modifier.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Compte introuvable.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Veuillez sélectionner un compte à mettre à jour.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Veuillez sélectionner un compte pour afficher ses infos.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Infos Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Impossible de récupérer les infos&#xa0;:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut&#xa0;:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Expiration&#xa0;:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Essai&#xa0;:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Connexions actives&#xa0;:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>Connexions max.&#xa0;:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le&#xa0;:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Formats de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Autorisé&#xa0;:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message&#xa0;:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>Port HTTPS&#xa0;:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole&#xa0;:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Heure du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>La réponse du serveur ne contient aucune information de compte.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Infos du compte Xtream API</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Veuillez sélectionner un compte à supprimer.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Supprimer le compte «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>Le serveur n’est pas une adresse web. Saisissez-le sous la forme http://host:port ou https://host:port, par exemple http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 sur %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>Indexation du guide TV...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Informations sur le flux</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Chargement du guide TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guide TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Actualiser l&apos;EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Retélécharger et actualiser les données EPG de cette source</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Titre du programme...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Jour précédent</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Jour suivant &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Sélectionnez un programme pour voir les détails</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Liste&#xa0;: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API&#xa0;: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Aucune liste de lecture disponible.

Ajoutez d&apos;abord une liste de lecture ou un compte Xtream API,
puis rouvrez le guide TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Chargement des données EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Veuillez patienter pendant la mise à jour de l&apos;EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Téléchargement des données EPG...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>La mise à jour de l&apos;EPG a expiré.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Aucune donnée EPG disponible.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>La source EPG est peut-être indisponible.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Essayez d&apos;actualiser l&apos;EPG de cette source.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Échec de l&apos;actualisation de l&apos;EPG&#xa0;:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>L&apos;actualisation de l&apos;EPG a expiré.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>Aucune donnée EPG disponible.
La source EPG est peut-être indisponible.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Impossible de charger les chaînes de la liste.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Aucune chaîne avec des données EPG trouvée.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Aucun programme pour ce jour.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Aucune chaîne dans l&apos;EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Chaîne&#xa0;: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Détails du programme</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Heure&#xa0;: {start} - {end}</translation>
    </message>
</context>
</TS>
