#pragma once
// The two kinds of saved source the manager keeps: a playlist (by its address or file) and an
// Xtream account (by its server, user name and password).

namespace manager {

enum class SourceKind { Playlist, Account };

} // namespace manager
