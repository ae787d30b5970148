<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>选择频道</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>选择一个频道</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>输入文字以筛选频道...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>当前播放列表</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>当前：{name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>播放列表：{name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API：{name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>请选择一个来源以加载频道...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>未配置任何播放列表或账户。</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>正在加载频道...</translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation>%d 个频道</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>未找到播放列表。</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>该播放列表没有来源 URL。</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>正在加载播放列表：</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>账户凭据无效。</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>正在加载分类：</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- 选择分类 --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>共 %d 个分类。请选择一个以查看频道。</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>在分类中搜索...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>正在加载频道：</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>未分类</translation>
    </message>
</context>
<context>
    <name>EPGXmlFetchThread</name>
    <message>
        <source>The guide is larger than %1 MiB</source>
        <translation>节目指南大于 %1 MiB</translation>
    </message>
    <message>
        <source>The guide download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>节目指南下载停滞：连续 %2 秒低于每秒 %1 字节</translation>
    </message>
    <message>
        <source>The server did not return a TV guide</source>
        <translation>服务器未返回节目指南</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>安装问题</translation>
    </message>
    <message>
        <source>Daneth Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>无法启动 Daneth Player，因为无法加载其视频组件 (libmpv)。</translation>
    </message>
    <message>
        <source>Please reinstall Daneth Player.</source>
        <translation>请重新安装 Daneth Player。</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>有新版本可用：{v}。您当前使用的是 {c}。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新建播放器</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>无法打开新的播放器窗口：</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>配置保存失败</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>无法将设置保存到：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>在解决此问题之前，收藏和最近记录可能无法保存。</translation>
    </message>
    <message>
        <source>Checking the stream&apos;s category...</source>
        <translation>正在检查流的类别...</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <source>These changes could not be saved and are lost when the window closes:</source>
        <translation>这些更改无法保存，关闭窗口后将丢失：</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>自定义 User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>选择已保存的代理...</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>启动时</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>每 6 小时</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>每 12 小时</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>每 24 小时</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>仅手动</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>按类别查看存储占用并有选择地清除。</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>播放列表历史</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>最近频道</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>收藏的分类</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>续播位置</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>频道台标缓存</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>节目指南缓存</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>播放列表缓存</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>全部清理</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>确定要清理所有列出的项目吗？</translation>
    </message>
    <message>
        <source>This will delete your Daneth screenshots and video recordings.</source>
        <translation>这将删除您的 Daneth 截图和视频录像。</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>这不会删除您已保存的播放列表。</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>所选单元格中没有正在播放的流。</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>没有正在播放的流。</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>播放列表顺序</translation>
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
        <translation>自然排序 A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>自然排序 Z - A</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>启动操作</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>加载上次的播放列表</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>播放上次的流</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>恢复上次的多画面</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（需要重新启动）</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>清理...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>删除未使用的缓存文件和数据</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>已缓存的播放列表重新下载的频率。在两次刷新之间，它会立即从缓存中打开。</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>默认 User-Agent：</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>默认节目指南时间偏移：</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>不限制</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>在您观看内容时，播放列表和节目指南在后台下载的速度。这不会影响流的画面质量，并且在您亲自点击“重新加载”时从不生效。</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>仅在频道播放时生效，以免后台下载导致播放卡顿。数值越低越温和；“不限制”最快。</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>节目指南重新加载：</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>播放列表重新加载：</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>后台下载速度：</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>分类默认排序：</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>频道默认排序：</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>默认启用去隔行滤镜</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>启用后，开始播放时会自动应用去隔行</translation>
    </message>
    <message>
        <source>Show watermark</source>
        <translation>显示水印</translation>
    </message>
    <message>
        <source>Display a watermark overlay on the video</source>
        <translation>在视频上叠加显示水印</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>显示录制指示器</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>录制时显示闪烁的指示器</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>清除 PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>受保护的分类：</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>移除所选项的保护</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>已设置家长 PIN</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>未设置家长 PIN</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>更改 PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>设置 PIN</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>输入当前 PIN 以清除</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN 已清除</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>家长 PIN 及所有分类保护均已移除。</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>输入 PIN 以移除保护</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>语言已更改为 {lang}。

需要重新启动应用程序才能使更改生效。

现在重新启动吗？</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不详</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>没有活动的流</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>请选择一个正在播放流的单元格。</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>平均码率</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>像素格式</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>每像素位数</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>声道布局</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>音频声道</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>声道数</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>所有音轨</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>节目指南</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>未找到播放列表。</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>此播放列表未配置节目指南 URL。</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>此账户未配置节目指南 URL。</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>缺少项目 ID；无法添加。</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>已添加到稍后观看。</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>未找到条目；未移除任何内容。</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>上次播放</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>（没有最近的流）</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近的流</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>流</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>没有最近的流</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>复制流 URL</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>无法复制到剪贴板。</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>已复制流 URL</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>复制流标题</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>输入当前 PIN</translation>
    </message>
    <message>
        <source>Set Parental PIN</source>
        <translation>设置家长 PIN</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>输入新 PIN（4 位数字）：</translation>
    </message>
    <message>
        <source>0000-9999</source>
        <translation>0000-9999</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>确认 PIN：</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN 必须正好是 4 位数字</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>两次输入的 PIN 不一致</translation>
    </message>
    <message>
        <source>The PIN could not be stored.</source>
        <translation>无法保存 PIN。</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>输入 PIN</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>需要家长 PIN</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>输入 4 位数字 PIN</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN 不正确</translation>
    </message>
    <message>
        <source>Too many incorrect PINs. Try again in %1 s.</source>
        <translation>错误的 PIN 次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>请先设置 PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>尚未设置家长 PIN。是否现在设置？</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>输入 PIN 以添加保护</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>未找到播放列表</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>上次加载的播放列表已被移除。请从“管理播放列表”中选择一个新的播放列表。</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Enter PIN to export configuration</source>
        <translation>输入 PIN 以导出配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>This is the program&apos;s own configuration file; choose another file.</source>
        <translation>这是程序自身的配置文件；请选择其他文件。</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>配置已导出到：</translation>
    </message>
    <message>
        <source>The file holds your account and proxy passwords: keep it private.</source>
        <translation>该文件包含您的账户和代理密码：请妥善保管。</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>无法导出配置：</translation>
    </message>
    <message>
        <source>Enter PIN to import configuration</source>
        <translation>输入 PIN 以导入配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>无法导入配置：</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>配置文件必须包含一个 JSON 对象。</translation>
    </message>
    <message>
        <source>The settings are in use now, but could not be saved to:</source>
        <translation>设置已生效，但无法保存到：</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>配置导入成功。</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>（暂无收藏）</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name}（上次播放）</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>（暂无最近频道）</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>（没有稍后观看的项目）</translation>
    </message>
    <message>
        <source>The Xtream account of this entry is no longer saved.</source>
        <translation>此条目的 Xtream 账户已不再保存。</translation>
    </message>
    <message>
        <source>Unstar Category</source>
        <translation>取消收藏分类</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>收藏分类</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>移除家长保护</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>添加家长保护</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>从稍后观看中移除</translation>
    </message>
    <message>
        <source>Add to Watch Later</source>
        <translation>添加到稍后观看</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>搜索频道...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>搜索电影...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>搜索剧集...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>搜索流...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>打开此设置的使用手册</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>滤镜</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去隔行</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>增强立体声</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>输出设备</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>（无播放器）</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>（无设备）</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name}（受保护）</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有频道</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>收藏的流</translation>
    </message>
    <message>
        <source>Cache: {n}s</source>
        <translation>缓存：{n} 秒</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>缓存：--</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>音量：%d%%</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>截图已保存到 %s</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>截图失败</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>A feature-rich IPTV player for live TV streaming.</source>
        <translation>一款功能丰富的 IPTV 播放器，用于观看电视直播。</translation>
    </message>
    <message>
        <source>%1 is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%1 是一款媒体播放器。它不提供、不托管也不包含任何频道或内容。</translation>
    </message>
    <message>
        <source>© %1 The %2 developers</source>
        <translation>© %1 %2 开发者</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>第三方许可证</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>找不到许可证文本。</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>没有音轨</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>导入播放列表</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>找不到文件：</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>导入播放列表文件失败：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>macOS lets Daneth Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS 仅允许 Daneth Player 在您重新选择后打开之前会话中的文件。请将文件拖到窗口中，或从“文件”菜单中重新打开它。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>打开流</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>打开另一个独立的播放器窗口</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation>切换全屏 (F11/F/ESC)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>画中画 (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>多画面 (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>恢复上次的多画面</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>查看播放列表</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>查看收藏</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>查看稍后观看</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>全局节目指南</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Show Watermark</source>
        <translation>显示水印</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>显示录制指示器</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>显示浮动播放器工具栏</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>自动录制流</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>打开录像文件夹</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>打开截图文件夹</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>低延迟录制</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>缓冲录制</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>查看帮助 (F1)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>输入 PIN 以访问此分类</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>缺少项目 ID；正在移除该条目。</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>分类排序</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>频道排序</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>查看剧集</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>滤镜：%s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>滤镜失败：%s</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>音频滤镜：%s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>音频滤镜失败：%s</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>多画面模式下无法录制。</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>请退出多画面后再录制。</translation>
    </message>
    <message>
        <source>Recording is not available while no stream plays.</source>
        <translation>没有正在播放的流时无法录制。</translation>
    </message>
    <message>
        <source>Play a stream to record.</source>
        <translation>请先播放一个流再录制。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>无法开始录制。</translation>
    </message>
    <message>
        <source>Recording failed: no file is being written.</source>
        <translation>录制失败：没有写入任何文件。</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>从 {position} 继续播放？（总时长 {duration}）</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>分类：{name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>显示 {total} 个匹配项中的前 {shown} 个。输入更多内容以缩小范围。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>重新加载播放列表</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>流 URL：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>本地文件：</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>选择媒体文件</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>媒体文件 (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>请输入流 URL。</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>请选择一个本地文件。</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>播放 / 继续</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>开始/停止录制</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>选择音轨</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>选择字幕轨</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>静音 / 取消静音</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>上一个频道</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>下一个频道</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>禁用字幕</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>没有视频轨</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>没有字幕轨</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>没有可用的字幕轨</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>没有可用的音轨</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>视频轨 {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>视频：%s</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>音频：无</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>音轨 {n}</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>音频：%s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>字幕：无</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>字幕：%s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.</source>
        <translation>多画面模式下无法使用画中画。</translation>
    </message>
    <message>
        <source>Exit Multi-View to use PiP.</source>
        <translation>请退出多画面以使用画中画。</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 秒</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 秒</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 分钟</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 分钟</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 分钟</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 分钟</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>后期处理</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>去块</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>去振铃</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>去色带 (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>添加噪点</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>添加黑边</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>软件缩放</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>自动检测场序</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>卡拉 OK</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>耳机优化</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>音量标准化</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>应用程序快捷键</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>打开播放列表</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>返回分类</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>播放快捷键</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>前进一帧</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>后退一帧</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>频道切换</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>下一个频道</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>上一个频道</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>跳转快捷键</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>后退/前进 10 秒</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>后退/前进 1 分钟</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>后退/前进 10 分钟</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>音量快捷键</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>减小 / 增大音量</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>鼠标滚轮</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>增大 / 减小音量</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>视频快捷键</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>循环切换字幕</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>循环切换音轨</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>循环切换宽高比</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>显示统计信息（切换）</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>跳转 -1 / +1 分钟</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>跳转 -10 / +10 分钟</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← 或 ↓/→ 或 B/N</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>快速入门</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>添加播放列表</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>打开播放列表管理器，可在其中添加 M3U 播放列表（网址或本地文件）和 Xtream API 账户。</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U 播放列表</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>输入网址或浏览选择本地 .m3u/.m3u8 文件，并为其起一个易于辨认的名称。</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>输入服务器网址、用户名和密码。播放器会自动识别直播电视、电影和剧集分类。</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>拖放 &amp; 打开</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>将 .m3u 文件或网址直接拖放到窗口上即可立即加载。</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>快速播放</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>立即播放任意网址或本地媒体文件，无需保存到播放列表库。</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>快速重新打开最近加载的播放列表和 Xtream API 账户。</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>点击分类即可查看其中的频道/流。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>在搜索框中输入即可筛选。对于普通播放列表，可选择搜索全部、仅分类或仅频道。</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>点击排序按钮，可按播放列表顺序、A-Z、Z-A 或自然排序（正确处理数字）排列。</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>点击返回按钮或按 Backspace 键返回上一视图。</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream API 导航</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>主视图</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>显示直播电视、电影、剧集，以及您加星标的收藏分类。</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>直播电视</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>先浏览分类，再浏览频道。如有节目指南数据，会显示当前和下一个节目。</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>按分类浏览，点击电影查看详情（海报、简介、演员），然后点击观看。</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>按分类浏览，选择剧集查看各季，然后查看各集。</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>播放控制</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>播放菜单 / 键盘快捷键</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>速度控制</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>播放菜单的速度子菜单提供 0.25x、0.5x、0.75x、1x（正常）、1.25x、1.5x、1.75x 几种速度。</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>浮动工具栏</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>将鼠标移到视频底部附近即可显示播放控件。</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>包括：播放/暂停、停止、录制开关、静音、音量滑块、全屏、截图、音轨、字幕轨、上一个/下一个频道。</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>视频菜单</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>有多个视频轨时可选择其一。</translation>
    </message>
    <message>
        <source>Toggle with F, F11, or ESC. Also via Video menu.</source>
        <translation>使用 F、F11 或 ESC 切换，也可通过视频菜单操作。</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>截取当前画面（保存到截图文件夹）。</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>视频滤镜</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>去除隔行扫描伪影（IPTV 默认启用）。</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>全面提升视频画质。</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>减少压缩造成的块状伪影。</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>减少边缘周围的振铃伪影。</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>平滑渐变中的色带。</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>添加胶片颗粒效果。</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>在视频周围添加边框。</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>强制使用软件缩放。</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>为经过胶转磁的内容自动检测场序。</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>音频菜单</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>选择音轨（快捷键：# 或 Shift+3 循环切换）。</translation>
    </message>
    <message>
        <source>Toggle mute via toolbar or context menu.</source>
        <translation>通过工具栏或右键菜单切换静音。</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>音量增大/减小</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9).</source>
        <translation>调节音量（快捷键：0 / 9）。</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>从可用选项中选择音频输出设备。</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>音频滤镜</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>增强立体声分离度。</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>尝试去除音乐中的人声。</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>交叉馈送，改善耳机聆听效果。</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>自动均衡音量。</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>选择字幕轨或关闭字幕。</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>循环切换</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>按 J 循环切换可用字幕，按 Shift+J 反向切换。</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>媒体库功能</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>右键点击任意频道/流并选择添加到收藏。</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>查看菜单会显示所有加星标的项目。</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>在 Xtream API 模式下可为整个分类加星标，它们会出现在主视图中，方便快速访问。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>在 Xtream API 电影/剧集详情页点击稍后观看，即可保存以后再看。</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>查看菜单中的稍后观看会显示您保存的电影和剧集。</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>列出最近播放的频道，便于快速重播。</translation>
    </message>
    <message>
        <source>VOD content (movies, series episodes) remembers your position.</source>
        <translation>点播内容（电影、剧集分集）会记住您的播放位置。</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>重新打开时，会询问您是否从上次停止的位置继续播放。</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>录制菜单</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>启用后，开始播放时会自动开始录制。</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>手动停止当前录制。</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>在文件管理器中打开录制文件夹。</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>打开截图文件夹。</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>录制模式</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>最少缓冲，立即开始录制。最适合稳定的网络连接。</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>额外缓存，使不稳定连接下的录制更流畅。</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>查看选项</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>F, F11, or ESC to enter/exit fullscreen.</source>
        <translation>按 F、F11 或 ESC 进入/退出全屏。</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>查看菜单中的流信息会显示当前流的技术详情。</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>查看菜单中的节目指南会打开当前直播频道的电子节目单（如有）。</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>浅色/深色模式</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>在浅色和深色主题之间切换。</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>详细配置播放器设置。</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>选项 &amp; 配置</translation>
    </message>
    <message>
        <source>Clear cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>清除缓存数据，包括频道台标、节目指南缓存、历史记录、收藏等。</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>选择播放器启动时执行的操作。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>从备份文件加载设置。</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>将所有设置保存到文件，用于备份或迁移。</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>家长控制</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>受保护的分类会显示锁形图标，需要输入 PIN 码才能观看。</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>键盘快捷键参考</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>提示 &amp; 技巧</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>快速访问分类</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>为常用的 Xtream API 分类加星标，使其显示在主视图中。</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>自然排序</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>使用自然排序 A-Z 可正确排列带编号的频道。</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>右键菜单</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>在视频上点击右键，可快速使用所有菜单选项。</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>节目指南更新</translation>
    </message>
    <message>
        <source>EPG data auto-updates periodically; manual refresh available in preferences.</source>
        <translation>节目指南数据会定期自动更新；也可在首选项中手动刷新。</translation>
    </message>
    <message>
        <source>Daneth Player Help</source>
        <translation>Daneth Player 帮助</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>全部功能的完整指南</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>键盘快捷键请参见帮助菜单。</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>全文：</translation>
    </message>
    <message>
        <source>%1 is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%1 使用了以下开源软件。每个组件均按其各自的许可证使用，完整的许可证文本随应用程序一起提供。</translation>
    </message>
    <message>
        <source>Other system libraries in the package (Mesa, PulseAudio, ALSA, X11, fontconfig and more) are each used under their own open-source license. Their copyright notices are included in the package.</source>
        <translation>软件包中的其他系统库（Mesa、PulseAudio、ALSA、X11、fontconfig 等）均按各自的开源许可证使用。其版权声明已包含在软件包中。</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>无法打开浏览器。网址已复制到剪贴板：</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>电视直播</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Video {n}</source>
        <translation>视频 {n}</translation>
    </message>
    <message>
        <source>Audio {n}</source>
        <translation>音频 {n}</translation>
    </message>
    <message>
        <source>Subtitle {n}</source>
        <translation>字幕 {n}</translation>
    </message>
    <message>
        <source>{label} (default)</source>
        <translation>{label}（默认）</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>去隔行：开</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>去隔行：关</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>增强立体声：开</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>增强立体声：关</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>频道错误</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>导入播放列表</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>已保存名为“%1”的 Xtream 账户。
要替换它吗？</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>已保存名为“%1”的播放列表。
要替换它吗？</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>打开播放列表管理器</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>停止刷新</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>刚刚更新</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 分钟前更新</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} 分钟前更新</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 小时前更新</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} 小时前更新</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} 天前更新</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>服务器上未找到播放列表</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>服务器拒绝了这些凭据</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>服务器没有响应</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>无法连接到服务器</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>服务器未返回播放列表</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>无法刷新</translation>
    </message>
    <message>
        <source>The playlist could not be shown.</source>
        <translation>无法显示播放列表。</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>下载播放列表失败：</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>正在加载播放列表...</translation>
    </message>
    <message>
        <source>Refresh stopped</source>
        <translation>刷新已停止</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>播放列表名称：</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL：</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>从文件导入</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>自动检测节目指南 URL</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>节目指南 URL：</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>节目指南时间偏移：</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>服务器（含端口）：</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>留空则自动检测</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>选择播放列表文件</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U 文件 (*.m3u *.m3u8);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>用户名、密码和服务器均为必填项。</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>请输入播放列表名称。</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>请选择播放列表文件。</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>请输入 M3U 网址。</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>清除图标缓存</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>这将删除所有已缓存的频道台标。是否继续？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>图标缓存已成功清除。</translation>
    </message>
    <message>
        <source>This will permanently delete your Daneth screenshots and video recordings.</source>
        <translation>这将永久删除您的 Daneth 截图和视频录像。</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>加载详细信息失败：</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>缺少电影 ID。</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>加载电影信息失败：</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>正在加载电影详细信息...</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>上映：</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>评分：</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>添加时间：</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>演员：</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>导演：</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>电影详情</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>缺少剧集 ID。</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>加载剧集信息失败：</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>正在加载剧集详细信息...</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>剧集详情</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>第 {n} 季</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>第 {n} 集</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>集：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>播出日期：</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>单集详情</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>名称、用户名、密码和服务器均为必填项。</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>请先选择一个分类再搜索。</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>正在加载{kind}分类...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>加载分类失败：</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>搜索分类...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>此分类中没有项目。</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>正在加载 {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>加载项目失败：</translation>
    </message>
    <message>
        <source>Unknown catalogue kind: %1</source>
        <translation>未知的目录类型：%1</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>为所有连接启用 HTTP 代理</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1 or </source>
        <translation>例如 127.0.0.1 或 </translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>例如 8080、3128</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>已保存的代理：</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>已保存的代理</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>保存代理需要填写主机。</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>端口无效。</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>保存代理</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>代理名称：</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>覆盖？</translation>
    </message>
    <message>
        <source>A proxy named &quot;%s&quot; already exists. Overwrite it?</source>
        <translation>名为“%s”的代理已存在。要覆盖它吗？</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>请选择要删除的已保存代理。</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>删除代理</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%s&quot;?</source>
        <translation>要删除已保存的代理“%s”吗？</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>正在测试...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>端口无效</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>需要填写主机</translation>
    </message>
    <message>
        <source>OK - IP: %s</source>
        <translation>成功 - IP：%s</translation>
    </message>
    <message>
        <source>Error: HTTP %s</source>
        <translation>错误：HTTP %s</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>The TV guide is damaged: </source>
        <translation>节目指南已损坏： </translation>
    </message>
    <message>
        <source>The file is not a TV guide</source>
        <translation>该文件不是节目指南</translation>
    </message>
    <message>
        <source>The TV guide has no channels or programmes</source>
        <translation>节目指南中没有频道或节目</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG 仅适用于 Xtream API 直播流。</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>此频道没有已缓存的节目指南条目。请在“管理播放列表”中更新节目指南以刷新缓存。</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 个节目（已缓存）</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} 个节目（已缓存）</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>节目指南 - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Missing account or stream id for EPG.</source>
        <translation>缺少用于 EPG 的账户或流 ID。</translation>
    </message>
    <message>
        <source>No EPG available right now for this channel.</source>
        <translation>此频道当前没有可用的 EPG。</translation>
    </message>
    <message>
        <source>{n} programmes</source>
        <translation>{n} 个节目</translation>
    </message>
    <message>
        <source>Failed to load EPG: </source>
        <translation>加载 EPG 失败： </translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>多画面</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>多画面已打开。您想要做什么？</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>更改布局</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>退出多画面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 水平</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 垂直</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2 网格</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 左侧</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 顶部</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2 网格</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3 网格</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3 网格</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>更改多画面布局</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>选择多画面布局</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>或选择新的布局</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>流 {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>更换流...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>移除流</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>设为活动（音频）</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>恢复网格</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>最大化单元格</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>没有来源</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.</source>
        <translation>未配置任何播放列表或 Xtream API 账户。</translation>
    </message>
    <message>
        <source>Please add a playlist or Xtream API account first.</source>
        <translation>请先添加播放列表或 Xtream API 账户。</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>切换画中画</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>切换多画面</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>查看帮助</translation>
    </message>
    <message>
        <source>the server does not have this stream (HTTP error %1).</source>
        <translation>服务器上没有此流（HTTP 错误 %1）。</translation>
    </message>
    <message>
        <source>the server refused access (HTTP error %1).</source>
        <translation>服务器拒绝访问（HTTP 错误 %1）。</translation>
    </message>
    <message>
        <source>the server had an internal error (HTTP error %1).</source>
        <translation>服务器发生内部错误（HTTP 错误 %1）。</translation>
    </message>
    <message>
        <source>the server answered with HTTP error %1.</source>
        <translation>服务器返回 HTTP 错误 %1。</translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation>服务器拒绝了连接。</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found.</source>
        <translation>找不到服务器的地址。</translation>
    </message>
    <message>
        <source>the server did not send a video stream.</source>
        <translation>服务器没有发送视频流。</translation>
    </message>
    <message>
        <source>the server did not answer.</source>
        <translation>服务器没有响应。</translation>
    </message>
    <message>
        <source>the stream could not be opened.</source>
        <translation>无法打开该流。</translation>
    </message>
    <message>
        <source>This channel could not be played: %1</source>
        <translation>无法播放此频道：%1</translation>
    </message>
    <message>
        <source>Still connecting to the server...</source>
        <translation>仍在连接服务器...</translation>
    </message>
    <message>
        <source>No sound device could be opened: the stream plays without sound.</source>
        <translation>无法打开任何声音设备：流将在无声状态下播放。</translation>
    </message>
    <message>
        <source>(No matches)</source>
        <translation>（无匹配项）</translation>
    </message>
    <message>
        <source>The stored parental PIN is damaged (it is not text), so no PIN can be checked against it. Restore config.json from a backup to unlock.</source>
        <translation>已保存的家长 PIN 已损坏（不是文本），因此无法验证任何 PIN。请从备份恢复 config.json 以解锁。</translation>
    </message>
    <message>
        <source>The file is not a configuration: its text is no valid JSON data.</source>
        <translation>该文件不是配置文件：其内容不是有效的 JSON 数据。</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the file has the wrong type; nothing was changed.</source>
        <translation>文件中“%1”的值类型错误；未做任何更改。</translation>
    </message>
    <message>
        <source>Once saved, the configuration would take %1 MB, more than the %2 MB a configuration file may hold; nothing was changed.</source>
        <translation>保存后配置将占用 %1 MB，超过配置文件允许的 %2 MB；未做任何更改。</translation>
    </message>
    <message>
        <source>The file&apos;s signing keys, update feed and watermark address were not taken: this installation keeps its own.</source>
        <translation>未采用文件中的签名密钥、更新源和水印地址：此安装保留自己的设置。</translation>
    </message>
    <message>
        <source>The server sent an empty reply.</source>
        <translation>服务器返回了空响应。</translation>
    </message>
    <message>
        <source>The server sent a web page instead of data.</source>
        <translation>服务器返回的是网页，而不是数据。</translation>
    </message>
    <message>
        <source>The reply was cut off.</source>
        <translation>响应被截断了。</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not data the player can read.</source>
        <translation>服务器的响应不是播放器能读取的数据。</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>服务器拒绝了用户名或密码。</translation>
    </message>
    <message>
        <source>The server&apos;s reply is not the list that was asked for.</source>
        <translation>服务器的响应不是所请求的列表。</translation>
    </message>
    <message>
        <source>Already in watch later.</source>
        <translation>已在稍后观看列表中。</translation>
    </message>
    <message>
        <source>The TV guide update failed:</source>
        <translation>电视指南更新失败：</translation>
    </message>
    <message>
        <source>Inside a category the search looks only through its channels.</source>
        <translation>在分类中，搜索只查找该分类的频道。</translation>
    </message>
    <message>
        <source>Recording saved to %s</source>
        <translation>录制已保存到 %s</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>We could not open the folder. Its path has been copied to your clipboard:</source>
        <translation>无法打开文件夹。路径已复制到剪贴板：</translation>
    </message>
    <message>
        <source>Failed to open the playlist file:</source>
        <translation>无法打开播放列表文件：</translation>
    </message>
    <message>
        <source>Playlist file not found: {path}</source>
        <translation>未找到播放列表文件：{path}</translation>
    </message>
    <message>
        <source>This address is in none of your playlists or accounts. Enter the PIN to play it</source>
        <translation>此地址不在您的任何播放列表或账户中。请输入 PIN 码以播放</translation>
    </message>
    <message>
        <source>Last stream: %1</source>
        <translation>上次播放的流：%1</translation>
    </message>
    <message>
        <source>Multi-View: %1</source>
        <translation>多画面：%1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>分类：%1</translation>
    </message>
    <message>
        <source>the video player could not be set to check the certificates of secure servers, so it was not started.</source>
        <translation>无法将视频播放器设置为检查安全服务器的证书，因此未启动它。</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>更改 %1</translation>
    </message>
    <message>
        <source>Adding an Xtream account</source>
        <translation>添加 Xtream 账户</translation>
    </message>
    <message>
        <source>Adding a playlist</source>
        <translation>添加播放列表</translation>
    </message>
</context>
<context>
    <name>MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>单元格 {num}

右键单击以添加流</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>单元格 {num}

加载失败
右键单击以重试</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>单元格 {num}

流不可用
右键单击以更换</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>关闭画中画（返回主窗口）</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>画中画</translation>
    </message>
</context>
<context>
    <name>PlaylistFetchThread</name>
    <message>
        <source>The playlist does not fit in the free space of the cache folder (%1 bytes free)</source>
        <translation>缓存文件夹的可用空间不足以容纳该播放列表（可用 %1 字节）</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 MiB</source>
        <translation>播放列表大于 %1 MiB</translation>
    </message>
    <message>
        <source>The playlist download stalled: less than %1 bytes per second for %2 seconds</source>
        <translation>播放列表下载停滞：连续 %2 秒低于每秒 %1 字节</translation>
    </message>
    <message>
        <source>The file is not a playlist</source>
        <translation>该文件不是播放列表</translation>
    </message>
</context>
<context>
    <name>PlaylistManagerDialog</name>
    <message>
        <source>Manage Playlists</source>
        <translation>管理播放列表</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>已保存的播放列表：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>重新加载播放列表</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>忽略缓存，重新下载此播放列表</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>更新节目指南</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API 账户：</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>确认替换</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>正在更新节目指南...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>上次节目指南更新：</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>播放列表：</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>未缓存</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>节目指南未更新</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>已保存名为“%1”的播放列表。
要替换它吗？</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>请选择要编辑的播放列表。</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>自动检测节目指南 URL</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>播放列表名称：</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL：</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>节目指南 URL：</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>节目指南时间偏移：</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>名称和 URL 不能为空。</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>请选择要更新的播放列表。</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>此播放列表是本地文件，无需下载。</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>请选择要移除的播放列表。</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>确认移除</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>要移除播放列表“%1”吗？</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>播放列表已移除</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>该播放列表已被移除并从播放器中卸载。</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API 账户</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>服务器（含端口）：</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>留空则自动检测</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>用户名、密码和服务器均为必填项。</translation>
    </message>
    <message>
        <source>An Xtream account named &quot;%1&quot; is already saved.
Replace it?</source>
        <translation>已保存名为“%1”的 Xtream 账户。
要替换它吗？</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>请选择要编辑的账户。</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>请选择要更新的账户。</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>请选择要查看信息的账户。</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API 信息</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>获取信息失败：</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>账户：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>到期时间：</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>试用：</translation>
    </message>
    <message>
        <source>Active connections:</source>
        <translation>活动连接数：</translation>
    </message>
    <message>
        <source>Max connections:</source>
        <translation>最大连接数：</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Output formats:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Authorised:</source>
        <translation>已授权：</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>消息：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>HTTPS port:</source>
        <translation>HTTPS 端口：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>时区：</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>服务器时间：</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds no account information.</source>
        <translation>服务器的响应中不包含账户信息。</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream API 账户信息</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>请选择要移除的账户。</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>要移除账户“%1”吗？</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>服务器拒绝了用户名或密码。</translation>
    </message>
    <message>
        <source>The server is not a web address. Enter it as http://host:port or https://host:port, for example http://example.com:8080.</source>
        <translation>服务器不是网址。请按 http://host:port 或 https://host:port 的格式输入，例如 http://example.com:8080。</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2（%3%）</translation>
    </message>
    <message>
        <source>Indexing TV guide...</source>
        <translation>正在为电视指南建立索引...</translation>
    </message>
</context>
<context>
    <name>StreamInfoWindow</name>
    <message>
        <source>Stream Information</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>TVGuideWindow</name>
    <message>
        <source>Loading TV Guide...</source>
        <translation>正在加载节目指南...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>全局节目指南</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>刷新 EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>重新下载并刷新此来源的 EPG 数据</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>节目标题...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; 前一天</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>后一天 &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>选择一个节目以查看详细信息</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>播放列表：{name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API：{name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>没有可用的播放列表。

请先添加播放列表或 Xtream API 账户，
然后再次打开节目指南。</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>正在加载 EPG 数据...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>正在更新 EPG，请稍候...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>正在下载 EPG 数据...</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>EPG 更新超时。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>没有可用的 EPG 数据。</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>EPG 来源可能不可用。</translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation>请尝试刷新此来源的 EPG。</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>Failed to refresh EPG:</source>
        <translation>刷新 EPG 失败：</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>EPG 刷新超时。
请稍后重试。</translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation>没有可用的 EPG 数据。
EPG 来源可能不可用。</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>无法加载播放列表频道。</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>未找到包含 EPG 数据的频道。</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>这一天没有节目。</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>EPG 中没有频道。</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>频道：{name}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>节目详情</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>时间：{start} - {end}</translation>
    </message>
</context>
</TS>
