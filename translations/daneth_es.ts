<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Seleccionar canal</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleccione un canal</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Escriba para filtrar canales...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Lista actual</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Actual: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Seleccione una fuente para cargar los canales...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>No hay listas ni cuentas configuradas.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Cargando canales...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d canales</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>No se ha encontrado la lista de reproducción.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>No hay URL de origen para la lista.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Cargando lista:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se ha encontrado la cuenta.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenciales de la cuenta no válidas.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Cargando categorías:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Seleccione una categoría --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorías. Seleccione una para ver los canales.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Buscar en la categoría...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Cargando canales:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>La guía ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>La descarga de la guía se ha estancado: menos de %1 bytes por segundo durante %2 segundos</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>El servidor no ha devuelto ninguna guía de TV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalación</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Daneth Player no puede iniciarse porque no se ha podido cargar su componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>Vuelva a instalar Daneth Player.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Hay una nueva versión disponible: {v}. Está usando la versión {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo reproductor</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>No se ha podido abrir una nueva ventana del reproductor:</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Error al guardar la configuración</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>No se ha podido guardar la configuración en:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Es posible que los favoritos y recientes no se conserven hasta que se solucione.</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>Comprobando la categoría de la transmisión...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>Estos cambios no se pudieron guardar y se perderán al cerrar la ventana:</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personalizado</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleccionar proxy guardado...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Cada 24 horas</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Solo manualmente</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Consulte el espacio ocupado por sección y borre de forma selectiva.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historial de listas</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canales recientes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorías favoritas</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posiciones de reanudación</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Caché de logotipos de canales</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Caché de la guía de TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Caché de listas de reproducción</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Limpiar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>¿Seguro que desea limpiar todos los elementos de la lista?</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>Se eliminarán sus capturas de pantalla y grabaciones de vídeo de Daneth.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>No se eliminarán sus listas de reproducción guardadas.</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>No hay ninguna transmisión activa en la celda seleccionada.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>No hay ninguna transmisión activa.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Orden de la lista</translation>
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
        <translation>A - Z natural</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Z - A natural</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Acción al iniciar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Cargar la última lista</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Reproducir la última transmisión</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurar la última multivista</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Es necesario reiniciar)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpieza...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Eliminar archivos de caché y datos no utilizados</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Frecuencia con la que se vuelve a descargar una lista en caché. Entre actualizaciones, se abre al instante desde la caché.</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent predeterminado:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Desfase predeterminado de la guía de TV:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Velocidad a la que pueden descargarse en segundo plano las listas y guías de TV mientras ve algo. No afecta a la calidad de imagen de la transmisión y nunca se aplica cuando pulsa Recargar usted mismo.</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Solo se aplica mientras se reproduce un canal, para que una descarga en segundo plano no provoque cortes. Cuanto más bajo, más suave; Sin límite es lo más rápido.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Recarga de la guía de TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Recarga de la lista:</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocidad de descarga en segundo plano:</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Orden predeterminado de categorías:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Orden predeterminado de canales:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Activar el filtro de desentrelazado de forma predeterminada</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Si está activado, el desentrelazado se aplica automáticamente al iniciar la reproducción</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>Mostrar marca de agua</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>Mostrar una marca de agua superpuesta en el vídeo</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostrar indicador de grabación</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostrar un indicador parpadeante mientras se graba</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Borrar PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorías protegidas:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Quitar la protección de las seleccionadas</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>El PIN parental está configurado</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>El PIN parental no está configurado</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Establecer PIN</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Introduzca el PIN actual para borrarlo</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN borrado</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Se han eliminado el PIN parental y todas las protecciones de categorías.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduzca el PIN para quitar la protección</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Idioma cambiado a {lang}.

Es necesario reiniciar la aplicación para que el cambio surta efecto.

¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>No hay ninguna transmisión activa</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Seleccione una celda con una transmisión activa.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Tasa de bits media</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canales de audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Todas las pistas de audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>No se ha encontrado la lista de reproducción.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta lista.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se ha encontrado la cuenta.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta cuenta.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>En emisión</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Falta el ID del elemento; no se puede añadir.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Añadido a Ver más tarde.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Entrada no encontrada; no se ha quitado nada.</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última reproducción</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(no hay transmisiones recientes)</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmisiones recientes</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>No hay transmisiones recientes</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL de la transmisión</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>No se ha podido copiar al portapapeles.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL de la transmisión copiada</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copiar título de la transmisión</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Introduzca el PIN actual</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>Establecer PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Introduzca el nuevo PIN (4 dígitos):</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Confirme el PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>El PIN debe tener exactamente 4 dígitos</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Los PIN no coinciden</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>No se ha podido guardar el PIN.</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Introducir PIN</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Se requiere el PIN parental</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Introduzca el PIN de 4 dígitos</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>Demasiados PIN incorrectos. Inténtelo de nuevo en %1 s.</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Establezca primero un PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>No hay ningún PIN parental configurado. ¿Desea establecer uno ahora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Introduzca el PIN para añadir protección</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Lista no encontrada</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>La última lista cargada se ha eliminado. Seleccione una nueva lista en Gestionar listas de reproducción.</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>Introduzca el PIN para exportar la configuración</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>Este es el archivo de configuración del propio programa; elija otro archivo.</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuración exportada a:</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>El archivo contiene las contraseñas de sus cuentas y proxies: manténgalo en privado.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>No se ha podido exportar la configuración:</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>Introduzca el PIN para importar la configuración</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>No se ha podido importar la configuración:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>El archivo de configuración debe contener un objeto JSON.</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>La configuración ya está en uso, pero no se ha podido guardar en:</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuración importada correctamente.</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Aún no hay favoritos)</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Última reproducción)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Aún no hay canales recientes)</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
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
        <translation>(No hay elementos para ver más tarde)</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>La cuenta Xtream de esta entrada ya no está guardada.</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>Quitar estrella de la categoría</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Marcar categoría con estrella</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Quitar control parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Añadir control parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Quitar de Ver más tarde</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>Añadir a Ver más tarde</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Buscar canales...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Buscar películas...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Buscar series...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar transmisiones...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Abrir el manual de esta opción</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avanzar fotograma</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Retroceder fotograma</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extraestéreo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(sin reproductor)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(sin dispositivos)</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Protegida)</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Transmisiones favoritas</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>Caché: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Caché: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volumen: %d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Captura de pantalla guardada en %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Error al capturar la pantalla</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>Un reproductor IPTV completo para ver televisión en directo.</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 es un reproductor multimedia. No proporciona, aloja ni incluye ningún canal ni contenido.</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 Los desarrolladores de %2</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>No se ha encontrado el texto de la licencia.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importación de lista</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Archivo no encontrado:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>No se ha podido importar el archivo de lista:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS solo permite a Daneth Player abrir un archivo de una sesión anterior después de que vuelva a elegirlo. Arrastre el archivo a la ventana o vuelva a abrirlo desde el menú Archivo.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmisión</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Abrir otra ventana de reproductor independiente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>Alternar pantalla completa (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagen en imagen (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multivista (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar la última multivista</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Ver listas de reproducción</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Ver favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Mostrar «Ver más tarde»</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>Mostrar marca de agua</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostrar indicador de grabación</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostrar barra de herramientas flotante</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Grabar transmisiones automáticamente</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Grabación de baja latencia</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Grabación con búfer</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Ver ayuda (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Introduzca el PIN para acceder a esta categoría</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Falta el ID del elemento; se eliminará la entrada.</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordenar categorías</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Ver serie</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivados</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtros: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Error del filtro: %s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtros de audio: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Error del filtro de audio: %s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>La grabación no está disponible en modo multivista.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Salga de la multivista para grabar.</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>La grabación no está disponible si no se reproduce ninguna transmisión.</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>Reproduzca una transmisión para grabar.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>No se ha podido iniciar la grabación.</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>Error de grabación: no se está escribiendo ningún archivo.</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>¿Reanudar desde {position}? (Total: {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoría: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Se muestran las primeras {shown} de {total} coincidencias. Escriba más para acotar la búsqueda.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recargar lista</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL de la transmisión:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Archivo local:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Seleccionar archivo multimedia</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Archivos multimedia (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Introduzca una URL de transmisión.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Elija un archivo local.</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Reproducir / Reanudar</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Seleccionar pista de audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Seleccionar pista de subtítulos</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Activar sonido</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desactivar subtítulos</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>No hay pistas de vídeo</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>No hay pistas de subtítulos</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>No hay pistas de subtítulos disponibles</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>No hay pistas de audio disponibles</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Pista de vídeo {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Vídeo: %s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: ninguno</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Pista de audio {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Subtítulos: ninguno</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Subtítulos: %s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>PiP no está disponible en modo multivista.</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>Salga de la multivista para usar PiP.</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 segundos</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 segundos</translation>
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
        <translation>-10 minutos</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minutos</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Posprocesado</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Antibloques</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Reducción de halos</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Eliminación de bandas (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Añadir ruido</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Añadir bordes negros</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escalado por software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detectar fase automáticamente</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimización para auriculares</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalización de volumen</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Atajos de la aplicación</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Abrir listas de reproducción</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Volver a las categorías</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Atajos de reproducción</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navegación por canales</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atajos de búsqueda</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Saltar -/+ 10 segundos</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Saltar -/+ 1 minuto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Saltar -/+ 10 minutos</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Atajos de volumen</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Bajar / subir volumen</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Subir / bajar volumen</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Atajos de vídeo</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Cambiar subtítulos</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Cambiar pistas de audio</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Cambiar relación de aspecto</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostrar estadísticas (alternar)</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Saltar -1 / +1 minuto</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Saltar -10 / +10 minutos</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← o ↓/→ o B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Añadir listas de reproducción</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Abre el gestor de listas de reproducción, donde puede añadir listas M3U (URL o archivo local) y cuentas de Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista de reproducción M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Introduzca una URL o busque un archivo .m3u/.m3u8 local. Póngale un nombre fácil de reconocer.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Introduzca la URL del servidor, el usuario y la contraseña. El reproductor detectará automáticamente las categorías de TV en directo, Películas y Series.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Arrastrar &amp; soltar</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Suelte archivos .m3u o URL directamente en la ventana para cargarlos al instante.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Reproducción rápida</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Reproduzca cualquier URL o archivo multimedia local al momento, sin guardarlo en su biblioteca de listas.</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Vuelve a abrir rápidamente las listas de reproducción y cuentas de Xtream API cargadas recientemente.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Haga clic en una categoría para ver sus canales/transmisiones.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Escriba en el cuadro de búsqueda para filtrar. En las listas de reproducción normales, elija buscar en todo, solo en categorías o solo en canales.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Haga clic en el botón Ordenar para ordenar según la lista, A-Z, Z-A u orden natural (que trata bien los números).</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Haga clic en el botón Atrás o pulse Retroceso para volver a la vista anterior.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navegación de Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vista principal</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Muestra TV en directo, Películas, Series y las categorías favoritas que haya marcado con una estrella.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Explore las categorías y luego los canales. Los datos de la EPG muestran el programa actual y el siguiente cuando están disponibles.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Explore por categoría, haga clic en una película para ver sus detalles (póster, descripción, reparto) y luego en Ver.</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Explore por categoría, elija una serie para ver sus temporadas y luego sus episodios.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controles de reproducción</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menú Reproducción / atajos de teclado</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Control de velocidad</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>El submenú Velocidad del menú Reproducción ofrece las velocidades 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x y 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra de herramientas flotante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Pase el ratón cerca de la parte inferior del vídeo para mostrar los controles de reproducción.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Incluye: Reproducir/Pausa, Detener, activar grabación, Silenciar, control de volumen, Pantalla completa, Captura de pantalla, pista de audio, pista de subtítulos, canal anterior/siguiente.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menú Vídeo</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Elija la pista de vídeo si hay varias disponibles.</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>Actívela con F, F11 o ESC. También desde el menú Vídeo.</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Captura el fotograma actual (se guarda en la carpeta de capturas de pantalla).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtros de vídeo</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Elimina los artefactos de entrelazado (activado por defecto para IPTV).</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Mejora general de la calidad de vídeo.</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Reduce los artefactos de bloques de la compresión.</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Reduce los artefactos de halo alrededor de los bordes.</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Suaviza las bandas de color en los degradados.</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Añade un efecto de grano de película.</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Añade un margen alrededor del vídeo.</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Fuerza el escalado por software.</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Detección automática de fase para contenido telecinado.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menú Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Elija la pista de audio (atajo: # o Mayús+3 para cambiar).</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>Active o desactive el silencio desde la barra de herramientas o el menú contextual.</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Subir/bajar volumen</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>Ajuste el volumen (atajos: 0 / 9).</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Elija el dispositivo de salida de audio entre las opciones disponibles.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtros de audio</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Realza la separación estéreo.</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Intenta eliminar la voz de la música.</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed para escuchar mejor con auriculares.</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Nivela automáticamente el volumen del audio.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Elija una pista de subtítulos o desactiva los subtítulos.</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Pulse J para recorrer los subtítulos disponibles y Mayús+J para recorrerlos hacia atrás.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funciones de la biblioteca</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Haga clic derecho en cualquier canal/transmisión y elija Añadir a favoritos.</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>El menú Ver muestra todos los elementos marcados con una estrella.</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>En el modo Xtream API, marque categorías enteras con una estrella; aparecerán en la vista principal para acceder rápidamente.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>En las páginas de detalle de películas/series de Xtream API, haga clic en Ver más tarde para guardarlas para después.</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Ver más tarde, en el menú Ver, muestra sus películas y series guardadas.</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Muestra los canales reproducidos recientemente para volver a verlos rápidamente.</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>El contenido VOD (películas, episodios de series) recuerda su posición.</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Al volver a abrirlo, se le preguntará si desea continuar donde lo dejó.</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menú Grabación</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Si está activada, la grabación empieza automáticamente al comenzar la reproducción.</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Detiene manualmente la grabación actual.</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Abre la carpeta de grabaciones en su gestor de archivos.</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Abre la carpeta de capturas de pantalla.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modos de grabación</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Búfer mínimo, la grabación empieza de inmediato. Ideal para conexiones estables.</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Caché adicional para una grabación más fluida con conexiones inestables.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opciones de visualización</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>F, F11 o ESC para entrar en pantalla completa o salir de ella.</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Información de la transmisión, en el menú Ver, muestra los detalles técnicos de la transmisión actual.</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Guía de TV, en el menú Ver, abre la EPG del canal en directo actual (si está disponible).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modo claro/oscuro</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Cambia entre el tema claro y el oscuro.</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configure en detalle los ajustes del reproductor.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opciones &amp; configuración</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Borra los datos en caché, como los logotipos de canales, la caché de la EPG, el historial, los favoritos y más.</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Elija qué ocurre al iniciar el reproductor.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Carga los ajustes desde un archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Guarda todos los ajustes en un archivo como copia de seguridad o para transferirlos.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Las categorías protegidas muestran un candado y piden el PIN para verlas.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Referencia de atajos de teclado</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Trucos &amp; consejos</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Acceso rápido a categorías</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marque con una estrella las categorías de Xtream API que más use para mostrarlas en la vista principal.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Orden natural</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Use el orden natural A-Z para ordenar correctamente los canales numerados.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Haga clic derecho en el vídeo para acceder rápidamente a todas las opciones de los menús.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Actualizaciones de la EPG</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>Los datos de la EPG se actualizan automáticamente cada cierto tiempo; puede actualizarlos manualmente en las preferencias.</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Ayuda de Daneth Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Una guía completa de todas las funciones</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Para ver los atajos de teclado, consulte el menú Ayuda.</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texto completo:</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 se ha creado con el siguiente software de código abierto. Cada componente se usa bajo su propia licencia, y los textos completos de las licencias se incluyen con la aplicación.</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>Las demás bibliotecas del sistema incluidas en el paquete (Mesa, PulseAudio, ALSA, X11, fontconfig y otras) se usan cada una bajo su propia licencia de código abierto. Sus avisos de copyright se incluyen en el paquete.</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>No se ha podido abrir el navegador. La dirección se ha copiado en el portapapeles:</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV EN DIRECTO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>Vídeo {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>Audio {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>Subtítulos {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label} (predeterminada)</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Desentrelazado activado</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Desentrelazado desactivado</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extraestéreo activado</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extraestéreo desactivado</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Error del canal</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importar lista de reproducción</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Ya hay una cuenta Xtream guardada con el nombre «%1».
¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Ya hay una lista de reproducción guardada con el nombre «%1».
¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Abrir el gestor de listas de reproducción</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Detener la actualización</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Actualizado hace un momento</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Actualizado hace 1 minuto</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Actualizado hace {n} minutos</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Actualizado hace 1 hora</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Actualizado hace {n} horas</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Actualizado hace {n} días</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>No se ha encontrado la lista en el servidor</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>El servidor ha rechazado estas credenciales</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>El servidor no ha respondido</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>No se ha podido conectar con el servidor</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>El servidor no ha devuelto ninguna lista de reproducción</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>No se ha podido actualizar</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>No se ha podido mostrar la lista de reproducción.</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Error al descargar la lista de reproducción:</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Cargando lista de reproducción...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>Actualización detenida</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Añadir lista de reproducción</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (con puerto):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Déjelo vacío para detectarla automáticamente</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Seleccionar archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Archivos M3U (*.m3u *.m3u8);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>El usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Introduzca un nombre para la lista de reproducción.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Elija un archivo de lista de reproducción.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Introduzca una URL M3U.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Borrar caché de iconos</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Se eliminarán todos los logotipos de canales en caché. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación completada</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>La caché de iconos se ha borrado correctamente.</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>Se eliminarán de forma permanente sus capturas de pantalla y grabaciones de vídeo de Daneth.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Error al cargar los detalles:</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Falta el ID de la película.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Error al cargar la información de la película:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Cargando detalles de la película...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Estreno:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Valoración:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Añadida:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Reparto:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Director:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Detalles de la película</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Falta el ID de la serie.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Error al cargar la información de la serie:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Cargando detalles de la serie...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Detalles de la serie</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Temporada {n}</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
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
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Fecha de emisión:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Detalles del episodio</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>El nombre, el usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Elija primero una categoría para buscar.</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Cargando categorías de {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Error al cargar las categorías:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Buscar categorías...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>No hay elementos en esta categoría.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Cargando {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Error al cargar los elementos:</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>Tipo de catálogo desconocido: %1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Activar el proxy HTTP para todas las conexiones</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>p. ej., 127.0.0.1 o </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>p. ej., 8080, 3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxies guardados:</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxies guardados</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Se necesita un host para guardar un proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Puerto no válido.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Guardar proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nombre del proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>Ya existe un proxy llamado &quot;%s&quot;. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Seleccione un proxy guardado para eliminarlo.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Eliminar proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>¿Eliminar el proxy guardado &quot;%s&quot;?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host obligatorio</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>OK - IP: %s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>Error: HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>La guía de TV está dañada: </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>El archivo no es una guía de TV</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>La guía de TV no contiene canales ni programas</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>La EPG solo está disponible para transmisiones en directo de Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>No hay entradas de la guía de TV en caché para este canal. Actualice la guía de TV desde Gestionar listas de reproducción para refrescar la caché.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programa (en caché)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programas (en caché)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guía de TV - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>Falta la cuenta o el ID de transmisión para la EPG.</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>No hay EPG disponible en este momento para este canal.</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} programas</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>Error al cargar la EPG: </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La multivista está abierta. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Cambiar disposición</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Salir de la multivista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Cuadrícula 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 izquierda</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 arriba</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Cuadrícula 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Cuadrícula 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Cuadrícula 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Cambiar disposición de la multivista</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Seleccionar disposición de la multivista</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>o seleccione una nueva disposición</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Transmisión {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Cambiar transmisión...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Quitar transmisión</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Establecer como activa (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurar cuadrícula</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maximizar celda</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Sin fuentes</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>No hay listas ni cuentas de Xtream API configuradas.</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>Añada primero una lista o una cuenta de Xtream API.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Alternar imagen en imagen</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Alternar multivista</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Ver ayuda</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>el servidor no tiene esta emisión (error HTTP %1).</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>el servidor denegó el acceso (error HTTP %1).</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>el servidor tuvo un error interno (error HTTP %1).</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>el servidor respondió con el error HTTP %1.</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>el servidor rechazó la conexión.</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>no se encontró la dirección del servidor.</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>el servidor no envió una emisión de vídeo.</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>el servidor no respondió.</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>no se pudo abrir la emisión.</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>No se pudo reproducir este canal: %1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>Todavía conectando con el servidor...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>No se pudo abrir ningún dispositivo de sonido: la emisión se reproduce sin sonido.</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>(Sin coincidencias)</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>El PIN parental guardado está dañado (no es texto), así que no se puede comprobar ningún PIN con él. Restaure config.json desde una copia de seguridad para desbloquear.</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>El archivo no es una configuración: su texto no es JSON válido.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>El valor de &quot;%1&quot; en el archivo tiene un tipo incorrecto; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>Una vez guardada, la configuración ocuparía %1 MB, más de los %2 MB que puede tener un archivo de configuración; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>No se han tomado las claves de firma, el canal de actualizaciones ni la dirección de la marca de agua del archivo: esta instalación conserva los suyos.</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>El servidor envió una respuesta vacía.</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>El servidor envió una página web en lugar de datos.</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>La respuesta llegó cortada.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>La respuesta del servidor no son datos que el reproductor pueda leer.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>La respuesta del servidor no es la lista solicitada.</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>Ya está en Ver más tarde.</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>La actualización de la guía de TV ha fallado:</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>Dentro de una categoría, la búsqueda solo recorre sus canales.</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>Grabación guardada en %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>No se ha podido abrir la carpeta. Su ruta se ha copiado en el portapapeles:</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>No se ha podido abrir el archivo de la lista de reproducción:</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>No se encontró el archivo de lista: {path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>Esta dirección no está en ninguna de sus listas ni cuentas. Introduzca el PIN para reproducirla</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>Última emisión: %1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>Multivista: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>no se pudo configurar el reproductor de vídeo para comprobar los certificados de los servidores seguros, así que no se inició.</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>Añadir una cuenta Xtream</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>Añadir una lista de reproducción</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Celda {num}

Haga clic derecho para añadir una transmisión</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Celda {num}

Error al cargar
Haga clic derecho para reintentar</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Celda {num}

Transmisión no disponible
Haga clic derecho para cambiarla</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Cerrar PiP (volver a la ventana principal)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>La lista de reproducción no cabe en el espacio libre de la carpeta de caché (%1 bytes libres)</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>La lista de reproducción ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>La descarga de la lista se ha estancado: menos de %1 bytes por segundo durante %2 segundos</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>El archivo no es una lista de reproducción</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>Gestionar listas de reproducción</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listas guardadas:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recargar lista</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Volver a descargar esta lista sin usar la caché</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Actualizar guía de TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Cuentas de Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ninguna selección</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Confirmar reemplazo</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Actualizando la guía de TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Última actualización de la guía de TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>No está en caché</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guía de TV no actualizada</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Ya hay una lista de reproducción guardada con el nombre «%1».
¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Seleccione una lista para editarla.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>El nombre y la URL no pueden estar vacíos.</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Seleccione una lista para actualizarla.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Esta lista es un archivo local, así que no hay nada que descargar.</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Seleccione una lista para quitarla.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>¿Quitar la lista «%1»?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Lista eliminada</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La lista se ha eliminado y se ha descargado del reproductor.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Cuenta de Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (con puerto):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Déjelo vacío para detectarla automáticamente</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>El usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>Ya hay una cuenta Xtream guardada con el nombre «%1».
¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Seleccione una cuenta para editarla.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se ha encontrado la cuenta.</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Seleccione una cuenta para actualizarla.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Seleccione una cuenta para ver su información.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Información de Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Error al obtener la información:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Caduca:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>Conexiones activas:</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>Conexiones máximas:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creada:</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>Formatos de salida:</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>Autorizada:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>Puerto HTTPS:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Hora del servidor:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>La respuesta del servidor no contiene información de la cuenta.</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Información de la cuenta de Xtream API</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Seleccione una cuenta para quitarla.</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>¿Quitar la cuenta «%1»?</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>El servidor no es una dirección web. Escríbalo como http://host:port o https://host:port, por ejemplo http://example.com:8080.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>Indexando la guía de TV...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Cargando la guía de TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Actualizar EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Volver a descargar y actualizar los datos EPG de este origen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Título del programa...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Día anterior</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Día siguiente &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Seleccione un programa para ver los detalles</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>No hay listas de reproducción disponibles.

Añada primero una lista o una cuenta de Xtream API
y vuelva a abrir la guía de TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Cargando datos EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Espere mientras se actualiza la EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Descargando datos EPG...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Se ha agotado el tiempo de actualización de la EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>No hay datos EPG disponibles.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Es posible que el origen de la EPG no esté disponible.</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>Pruebe a actualizar la EPG de este origen.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>Error al actualizar la EPG:</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Se ha agotado el tiempo de actualización de la EPG.
Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>No hay datos EPG disponibles.
Es posible que el origen de la EPG no esté disponible.</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>No se han podido cargar los canales de la lista.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>No se han encontrado canales con datos EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>No hay programas para este día.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>No hay canales en la EPG.</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Canal: {name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Detalles del programa</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Hora: {start} - {end}</translation>
    </message>
</context>
</TS>
