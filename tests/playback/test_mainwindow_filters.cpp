// Deinterlacing and the extra-stereo filter on the window's player, with a fake player.
#include "playback_fixture.h"

namespace {

// Compares whole commands, argument by argument, so one with an extra or a missing argument does
// not count. Its place in the list makes no difference.
bool has(const QList<QStringList>& commands, const QStringList& wanted) {
    return commands.contains(wanted);
}

} // namespace

// The entry goes to the head of the chain, and its label @deinterlace is what DEINTERLACE_OFF
// removes it by, without repeating the graph.
const QStringList DEINTERLACE_ON{
    QStringLiteral("vf"), QStringLiteral("pre"),
    QStringLiteral("@deinterlace:lavfi=[bwdif=mode=send_field:deint=interlaced]")};
const QStringList DEINTERLACE_OFF{QStringLiteral("vf"), QStringLiteral("remove"),
                                  QStringLiteral("@deinterlace")};

TEST_F(PlaybackWindow, DeinterlaceIsAppliedCountedAndReadBack) {
    // The deinterlacer is a labelled entry of the video chain; the `deinterlace` property, which
    // deinterlaces progressive frames too, is left alone.
    w->_apply_deinterlace(true);
    EXPECT_TRUE(has(fake->commands, DEINTERLACE_ON));
    EXPECT_TRUE(sent(QStringLiteral("set")).isEmpty());
    fake->refused_commands.insert(QStringLiteral("vf"));
    fake->commands.clear();
    w->_apply_deinterlace(false); // a refusing player is skipped, nothing escapes
    // The fake records a command even when it refuses it, so a size of 1 means one attempt and no
    // second try by another command.
    EXPECT_EQ(fake->commands.size(), 1);
    fake->refused_commands.clear();

    // On when the chain holds the entry (in each form libmpv reports it) or the property says so.
    const QVariantMap entry{{QStringLiteral("name"), QStringLiteral("lavfi")},
                            {QStringLiteral("label"), QStringLiteral("deinterlace")}};
    // An empty optional leaves the property out of the fake altogether. The @flip row shows that a
    // chain with some other entry does not count as deinterlaced.
    const struct {
        std::optional<QVariant> vf;
        std::optional<QVariant> property;
        bool on;
    } rows[] = {{QVariant(QVariantList{entry}), std::nullopt, true},
                {QVariant(QStringLiteral("@deinterlace:lavfi=graph=bwdif")), std::nullopt, true},
                {QVariant(QStringLiteral("@flip:vflip")), std::nullopt, false},
                {std::nullopt, QVariant(true), true},
                {std::nullopt, QVariant(QStringLiteral("auto")), false},
                {std::nullopt, QVariant(QStringLiteral("yes")), true},
                {std::nullopt, std::nullopt, false}};
    for (const auto& row : rows) {
        // The fake keeps its properties from row to row; a leftover vf entry would turn a later
        // row true.
        fake->properties.remove(QStringLiteral("vf"));
        fake->properties.remove(QStringLiteral("deinterlace"));
        if (row.vf)
            fake->properties.insert(QStringLiteral("vf"), *row.vf);
        if (row.property)
            fake->properties.insert(QStringLiteral("deinterlace"), *row.property);
        EXPECT_EQ(w->_is_deinterlace_enabled(), row.on);
    }
    // The last row left both properties absent. Now the read itself fails, and the answer must be
    // false instead of an escaping error.
    fake->failing_reads.insert(QStringLiteral("deinterlace"));
    EXPECT_FALSE(w->_is_deinterlace_enabled());
}

// Saving depends on the player taking the command. The stored value is false after the first
// toggle and must stay false through two attempts to turn it on, one refused and one made without
// a player.
TEST_F(PlaybackWindow, TogglingDeinterlaceSavesItAndTellsTheUser) {
    w->_toggle_deinterlace(false);
    EXPECT_TRUE(has(fake->commands, DEINTERLACE_OFF));
    EXPECT_TRUE(has(fake->commands, {QStringLiteral("show-text"), QStringLiteral("Deinterlace Off"),
                                     QStringLiteral("2000")}));
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    // A refused command saves nothing and shows nothing.
    fake->refused_commands.insert(QStringLiteral("vf"));
    // Drops the message of the first toggle, which would otherwise be counted below.
    fake->commands.clear();
    w->_toggle_deinterlace(true);
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    EXPECT_EQ(sent(QStringLiteral("show-text")).size(), 0);
    fake->refused_commands.clear();
    // Without a player nothing is saved either.
    auto keep = w->videoWidget->set_player(nullptr);
    w->_toggle_deinterlace(true);
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    // keep owns the player since set_player(nullptr). Handing it back keeps `fake` pointing at a
    // live object after this scope.
    w->videoWidget->set_player(std::move(keep));
}

// The toggle rewrites the whole chain with one vf set, so the deinterlacer has to be part of that
// same command or it would be lost.
TEST_F(PlaybackWindow, AVideoFilterToggleKeepsTheDeinterlacerFirst) {
    QAction* flip = w->_build_vf_toggle(QStringLiteral("Flip"), QStringLiteral("vflip"),
                                        QStringLiteral("flip"), QStringLiteral("@flip:vflip"));
    const QString deint =
        QStringLiteral("@deinterlace:lavfi=[bwdif=mode=send_field:deint=interlaced]");
    // The player reports the entry as lavfi=graph=bwdif, yet the expected command carries the full
    // graph: the report decides whether the deinterlacer is on, not which text is sent.
    fake->properties.insert(QStringLiteral("vf"), QStringLiteral("@deinterlace:lavfi=graph=bwdif"));
    flip->setChecked(true);
    EXPECT_EQ(sent(QStringLiteral("vf")).last(),
              (QStringList{QStringLiteral("vf"), QStringLiteral("set"),
                           deint + QStringLiteral(",@flip:vflip")}));
    flip->setChecked(false);
    EXPECT_EQ(sent(QStringLiteral("vf")).last(),
              (QStringList{QStringLiteral("vf"), QStringLiteral("set"), deint}));
    // Without deinterlacing the chain is the toggles' own.
    fake->properties.remove(QStringLiteral("vf"));
    flip->setChecked(true);
    EXPECT_EQ(
        sent(QStringLiteral("vf")).last(),
        (QStringList{QStringLiteral("vf"), QStringLiteral("set"), QStringLiteral("@flip:vflip")}));
}

TEST_F(PlaybackWindow, ExtrastereoIsFoundInEveryFormOfTheChain) {
    QVariantMap entry{{QStringLiteral("name"), QStringLiteral("extrastereo")},
                      {QStringLiteral("label"), QStringLiteral("extrastereo")}};
    // In the second row the entry follows a volume filter, so comparing the whole string with the
    // filter would not find it. An empty list and a missing property both mean off.
    const struct {
        std::optional<QVariant> af;
        bool active;
    } rows[] = {
        {QVariant(QVariantList{entry}), true},
        {QVariant(QStringLiteral("lavfi=[volume=2],@extrastereo:extrastereo")), true},
        {QVariant(QVariantList{}), false},
        {std::nullopt, false},
        {QVariant(QStringLiteral("volume=2")), false},
    };
    for (const auto& row : rows) {
        if (row.af)
            fake->properties.insert(QStringLiteral("af"), *row.af);
        else
            fake->properties.remove(QStringLiteral("af"));
        EXPECT_EQ(w->_is_extrastereo_active(), row.active);
    }
}

TEST_F(PlaybackWindow, TogglingExtrastereo) {
    const QString filter = QStringLiteral("@extrastereo:extrastereo");
    // The fake has no af property yet, so the filter counts as off and has to be appended.
    w->_toggle_extrastereo(true);
    EXPECT_TRUE(has(fake->commands, {QStringLiteral("change-list"), QStringLiteral("af"),
                                     QStringLiteral("append"), filter}));
    EXPECT_TRUE(has(fake->commands, {QStringLiteral("show-text"), QStringLiteral("Extrastereo On"),
                                     QStringLiteral("2000")}));

    // Already on: no filter command, the message still shows.
    fake->properties.insert(QStringLiteral("af"), QStringLiteral("@extrastereo:extrastereo"));
    fake->commands.clear();
    w->_toggle_extrastereo(true);
    EXPECT_TRUE(sent(QStringLiteral("change-list")).isEmpty());
    EXPECT_EQ(sent(QStringLiteral("show-text")).size(), 1);

    // change-list refused: the af command instead; both refused: no message.
    fake->refused_commands.insert(QStringLiteral("change-list"));
    fake->commands.clear();
    // af still reports the filter from above, so this is a change from on to off.
    w->_toggle_extrastereo(false);
    EXPECT_TRUE(has(fake->commands, {QStringLiteral("af"), QStringLiteral("remove"),
                                     QStringLiteral("@extrastereo")}));
    EXPECT_EQ(sent(QStringLiteral("show-text")).size(), 1);
    fake->refused_commands.insert(QStringLiteral("af"));
    // With both commands refused the fallback is tried once and then given up; a message would
    // claim a change that did not happen.
    fake->commands.clear();
    w->_toggle_extrastereo(false);
    EXPECT_EQ(sent(QStringLiteral("af")).size(), 1);
    EXPECT_TRUE(sent(QStringLiteral("show-text")).isEmpty());
}
