#pragma once
// Every libmpv property, option, event and command name that the program uses, in one place.
// Option-table keys use underscores where libmpv writes hyphens; they are turned into libmpv's
// names when a player is created.

#include <QString>

namespace mpv_names {

// Properties (libmpv's hyphenated names).
inline const QString FULLSCREEN = QStringLiteral("fullscreen");
inline const QString VOLUME = QStringLiteral("volume");
inline const QString MUTE = QStringLiteral("mute");
inline const QString PAUSE = QStringLiteral("pause");
inline const QString TIME_POS = QStringLiteral("time-pos");
inline const QString ESTIMATED_FRAME_COUNT = QStringLiteral("estimated-frame-count");
inline const QString DURATION = QStringLiteral("duration");
inline const QString VIDEO_PARAMS = QStringLiteral("video-params");
inline const QString EOF_REACHED = QStringLiteral("eof-reached");
inline const QString CACHE_BUFFERING_STATE = QStringLiteral("cache-buffering-state");
inline const QString PAUSED_FOR_CACHE = QStringLiteral("paused-for-cache");
inline const QString IDLE_ACTIVE = QStringLiteral("idle-active");
inline const QString PATH = QStringLiteral("path");
// The address libmpv is about to open for the entry it loads; read and set in the on_load hook.
inline const QString STREAM_OPEN_FILENAME = QStringLiteral("stream-open-filename");
// The hook libmpv runs before it opens each entry of its playlist, the program's own and those
// it expanded from a list.
inline const QString HOOK_ON_LOAD = QStringLiteral("on_load");
// A source that opens nothing: an entry set to it fails to load without a request.
inline const QString NULL_SOURCE = QStringLiteral("null://");
inline const QString CURRENT_VO = QStringLiteral("current-vo");
// True while the video output has a window configured for a picture.
inline const QString VO_CONFIGURED = QStringLiteral("vo-configured");
// The audio output libmpv opened; "null" when no sound device could be opened.
inline const QString CURRENT_AO = QStringLiteral("current-ao");
inline const QString AO_NULL = QStringLiteral("null");
inline const QString HWDEC_CURRENT = QStringLiteral("hwdec-current");
inline const QString AUDIO_DEVICE_LIST = QStringLiteral("audio-device-list");
inline const QString AUDIO_DEVICE = QStringLiteral("audio-device");
inline const QString AO = QStringLiteral("ao");
inline const QString OSC = QStringLiteral("osc");
inline const QString OSD_BAR = QStringLiteral("osd-bar");
inline const QString SUB_MARGIN_Y = QStringLiteral("sub-margin-y");
inline const QString INPUT_CURSOR = QStringLiteral("input-cursor");
inline const QString CURSOR_AUTOHIDE = QStringLiteral("cursor-autohide");
inline const QString SCREENSHOT_DIRECTORY = QStringLiteral("screenshot-directory");
inline const QString CURL_ENABLED = QStringLiteral("curl-enabled");
inline const QString TLS_VERIFY = QStringLiteral("tls-verify");
inline const QString HTTP_PROXY = QStringLiteral("http-proxy");
inline const QString USER_AGENT = QStringLiteral("user-agent");
inline const QString OPT_REFERRER = QStringLiteral("referrer");
inline const QString OPT_HTTP_HEADER_FIELDS = QStringLiteral("http-header-fields");
inline const QString STREAM_RECORD = QStringLiteral("stream-record");
inline const QString DEMUXER_MAX_BYTES = QStringLiteral("demuxer-max-bytes");
inline const QString DEMUXER_MAX_BACK_BYTES = QStringLiteral("demuxer-max-back-bytes");
inline const QString CACHE_SECS = QStringLiteral("cache-secs");
inline const QString DEMUXER_CACHE_STATE = QStringLiteral("demuxer-cache-state");
inline const QString DEMUXER_CACHE_DURATION = QStringLiteral("demuxer-cache-duration");
// A timestamp: the stream time the cached data reaches, not a length.
inline const QString DEMUXER_CACHE_TIME = QStringLiteral("demuxer-cache-time");
// The picture's size, where "video-params" gives none.
inline const QString WIDTH = QStringLiteral("width");
inline const QString HEIGHT = QStringLiteral("height");
inline const QString LAVFI_COMPLEX = QStringLiteral("lavfi-complex");
inline const QString SPEED = QStringLiteral("speed");
inline const QString DEINTERLACE = QStringLiteral("deinterlace");
inline const QString VF = QStringLiteral("vf");
inline const QString AF = QStringLiteral("af");

// Options set before initialisation that are not part of an option table.
inline const QString AUDIO_DISPLAY = QStringLiteral("audio-display");

// Option-table keys (underscored), in the order the player widget builds its table.
inline const QString OPT_WID = QStringLiteral("wid");
inline const QString OPT_OSC = QStringLiteral("osc");
inline const QString OPT_PLAYER_OPERATION_MODE = QStringLiteral("player_operation_mode");
inline const QString OPT_INPUT_DEFAULT_BINDINGS = QStringLiteral("input_default_bindings");
inline const QString OPT_INPUT_VO_KEYBOARD = QStringLiteral("input_vo_keyboard");
inline const QString OPT_INPUT_CURSOR = QStringLiteral("input_cursor");
inline const QString OPT_HWDEC = QStringLiteral("hwdec");
inline const QString OPT_KEEP_OPEN = QStringLiteral("keep_open");
inline const QString OPT_FORCE_WINDOW = QStringLiteral("force_window");
inline const QString OPT_VO = QStringLiteral("vo");
inline const QString OPT_AO = QStringLiteral("ao");
// The audio outputs tried, in order. libmpv's later fallbacks (JACK, SDL, OpenAL) hang the
// player's core, and with it every command sent to it, when several players open them at once
// with no sound server; without one of these the sound is dropped and the picture plays.
inline const QString AO_CHAIN = QStringLiteral("pipewire,pulse,alsa,null");
inline const QString OPT_GPU_SW = QStringLiteral("gpu_sw");
inline const QString OPT_KEEP_OPEN_PAUSE = QStringLiteral("keep_open_pause");
inline const QString OPT_STREAM_LAVF_O = QStringLiteral("stream_lavf_o");
inline const QString OPT_SCREENSHOT_DIRECTORY = QStringLiteral("screenshot_directory");
inline const QString OPT_SCREENSHOT_DIR = QStringLiteral("screenshot_dir");
inline const QString OPT_VOLUME_MAX = QStringLiteral("volume_max");
inline const QString OPT_AUDIO_CLIENT_NAME = QStringLiteral("audio_client_name");
inline const QString OPT_TLS_VERIFY = QStringLiteral("tls_verify");
inline const QString OPT_TLS_CA_FILE = QStringLiteral("tls_ca_file");
inline const QString OPT_HTTP_PROXY = QStringLiteral("http_proxy");
inline const QString OPT_MSG_LEVEL = QStringLiteral("msg_level");
inline const QString OPT_VIDEO_TIMING_OFFSET = QStringLiteral("video_timing_offset");
inline const QString OPT_GPU_API = QStringLiteral("gpu_api");
inline const QString OPT_STOP_SCREENSAVER = QStringLiteral("stop_screensaver");
inline const QString OPT_YTDL = QStringLiteral("ytdl");
inline const QString OPT_LOAD_STATS_OVERLAY = QStringLiteral("load_stats_overlay");
inline const QString OPT_LOAD_CONSOLE = QStringLiteral("load_console");
inline const QString OPT_LOAD_COMMANDS = QStringLiteral("load_commands");
inline const QString OPT_LOAD_AUTO_PROFILES = QStringLiteral("load_auto_profiles");
inline const QString OPT_LOAD_SELECT = QStringLiteral("load_select");
inline const QString OPT_LOAD_CONTEXT_MENU = QStringLiteral("load_context_menu");
inline const QString OPT_LOAD_POSITIONING = QStringLiteral("load_positioning");
// Values the platform rewrite gives.
inline const QString HWDEC_AUTO_SAFE = QStringLiteral("auto-safe");
inline const QString GPU_API_D3D11 = QStringLiteral("d3d11");
// The idle placeholder's own rows.
inline const QString OPT_KEEPASPECT = QStringLiteral("keepaspect");
inline const QString OPT_LOOP = QStringLiteral("loop");
inline const QString OPT_MUTE = QStringLiteral("mute");
inline const QString OPT_VOLUME = QStringLiteral("volume");
inline const QString OPT_AUDIO = QStringLiteral("audio");
inline const QString OPT_REALLY_QUIET = QStringLiteral("really_quiet");
inline const QString OPT_CURSOR_AUTOHIDE = QStringLiteral("cursor_autohide");
// The render API's video output.
inline const QString VO_LIBMPV = QStringLiteral("libmpv");

// Commands.
inline const QString CMD_SET = QStringLiteral("set");
inline const QString CMD_LOADFILE = QStringLiteral("loadfile");
inline const QString CMD_STOP = QStringLiteral("stop");
inline const QString LOADFILE_REPLACE = QStringLiteral("replace");
inline const QString CMD_DROP_BUFFERS = QStringLiteral("drop-buffers");
inline const QString CMD_SEEK = QStringLiteral("seek");
inline const QString SEEK_RELATIVE = QStringLiteral("relative");
inline const QString SEEK_ABSOLUTE = QStringLiteral("absolute");
inline const QString SEEK_EXACT = QStringLiteral("exact");
inline const QString CMD_FRAME_STEP = QStringLiteral("frame-step");
inline const QString CMD_FRAME_BACK_STEP = QStringLiteral("frame-back-step");
// Filter lists: "change-list" <list> "append"|"remove" <filter>, and the older "af" command.
inline const QString CMD_CHANGE_LIST = QStringLiteral("change-list");
inline const QString LIST_APPEND = QStringLiteral("append");
inline const QString LIST_REMOVE = QStringLiteral("remove");
inline const QString CMD_AF = QStringLiteral("af");
inline const QString AF_ADD = QStringLiteral("add");
inline const QString AF_REMOVE = QStringLiteral("remove");
// "vf"|"af" "set" <chain>: while a file plays, a chain that cannot be built is refused and the
// previous one stays (setting the property takes any chain and only logs the failure).
inline const QString CMD_VF = QStringLiteral("vf");
inline const QString FILTER_SET = QStringLiteral("set");
inline const QString FILTER_PRE = QStringLiteral("pre"); // replaces an entry of the same label
inline const QString FILTER_REMOVE = QStringLiteral("remove");
// The deinterlacer, first in the video chain: frames marked interlaced only, one frame per field;
// progressive frames pass untouched. (The `deinterlace` property works on every frame.)
inline const QString DEINTERLACE_LABEL = QStringLiteral("@deinterlace");
inline const QString DEINTERLACE_FILTER =
    QStringLiteral("@deinterlace:lavfi=[bwdif=mode=send_field:deint=interlaced]");
// Player controls: on-screen messages, screenshots and tracks.
inline const QString CMD_SHOW_TEXT = QStringLiteral("show-text");
inline const QString CMD_SCREENSHOT = QStringLiteral("screenshot");
inline const QString TRACK_LIST = QStringLiteral("track-list");
inline const QString AID = QStringLiteral("aid");
inline const QString SID = QStringLiteral("sid");
inline const QString VID = QStringLiteral("vid");
// Fields and kinds of a track-list entry.
inline const QString TRACK_ID = QStringLiteral("id");
inline const QString TRACK_TYPE = QStringLiteral("type");
inline const QString TRACK_TITLE = QStringLiteral("title");
inline const QString TRACK_CODEC = QStringLiteral("codec");
inline const QString TRACK_AUDIO = QStringLiteral("audio");
inline const QString TRACK_SUB = QStringLiteral("sub");
inline const QString TRACK_VIDEO = QStringLiteral("video");
// Keys and the key-driven extras: engine key input, aspect override, the statistics overlay.
inline const QString CMD_KEYPRESS = QStringLiteral("keypress");
inline const QString CMD_OSD_MSG = QStringLiteral("osd-msg");
inline const QString CMD_CYCLE_VALUES = QStringLiteral("cycle-values");
inline const QString CMD_SCRIPT_BINDING = QStringLiteral("script-binding");
inline const QString VIDEO_ASPECT_OVERRIDE = QStringLiteral("video-aspect-override");
inline const QString STATS_TOGGLE_BINDING = QStringLiteral("stats/display-stats-toggle");

// What the stream information report reads.
inline const QString AUDIO_PARAMS = QStringLiteral("audio-params");
inline const QString DEMUXER_BITRATE = QStringLiteral("demuxer-bitrate");
inline const QString VIDEO_CODEC = QStringLiteral("video-codec");
inline const QString VIDEO_FORMAT = QStringLiteral("video-format");
inline const QString AUDIO_CODEC = QStringLiteral("audio-codec");
inline const QString AUDIO_CODEC_NAME = QStringLiteral("audio-codec-name");
inline const QString VIDEO_BITRATE = QStringLiteral("video-bitrate");
inline const QString PACKET_VIDEO_BITRATE = QStringLiteral("packet-video-bitrate");
inline const QString AUDIO_BITRATE = QStringLiteral("audio-bitrate");
inline const QString PACKET_AUDIO_BITRATE = QStringLiteral("packet-audio-bitrate");

// Event node fields.
inline const QString EV_REASON = QStringLiteral("reason");
inline const QString EV_ERROR = QStringLiteral("error");
inline const QString EV_FILE_ERROR = QStringLiteral("file_error");
inline const QString EV_ARGS = QStringLiteral("args");
inline const QString RESULT_PLAYLIST_ENTRY_ID = QStringLiteral("playlist_entry_id");

// Client messages that scripts inside a player may send.
inline const QString MSG_RIGHT_CLICK = QStringLiteral("qt-right-click");
inline const QString MSG_LEFT_DBL = QStringLiteral("qt-left-dbl");
inline const QString MSG_LEFT_CLICK = QStringLiteral("qt-left-click");

// Log levels.
inline const QString LOG_LEVEL_NONE = QStringLiteral("no");
inline const QString LOG_LEVEL_ERROR = QStringLiteral("error");
inline const QString LOG_LEVEL_WARN = QStringLiteral("warn");
inline const QString LOG_LEVEL_VERBOSE = QStringLiteral("v");

} // namespace mpv_names
