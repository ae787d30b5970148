// Deinterlacing and the extra-stereo filter on the window's player, with a fake player.
#include "playback_fixture.h"

namespace {

bool has(const QList<QStringList>& commands, const QStringList& wanted) {
    return commands.contains(wanted);
}

} // namespace

TEST_F(PlaybackWindow, DeinterlaceIsAppliedCountedAndReadBack) {
    w->_apply_deinterlace(true);
    EXPECT_TRUE(has(fake->commands,
                    {QStringLiteral("set"), QStringLiteral("deinterlace"), QStringLiteral("yes")}));
    fake->refused_sets.insert(QStringLiteral("deinterlace"));
    fake->commands.clear();
    w->_apply_deinterlace(false); // a refusing player is skipped, nothing escapes
    EXPECT_EQ(fake->commands.size(), 1);

    const struct {
        std::optional<QVariant> value;
        bool on;
    } rows[] = {{QVariant(true), true},
                {QVariant(QStringLiteral("auto")), false},
                {QVariant(QStringLiteral("yes")), true},
                {std::nullopt, false}};
    for (const auto& row : rows) {
        if (row.value)
            fake->properties.insert(QStringLiteral("deinterlace"), *row.value);
        else
            fake->properties.remove(QStringLiteral("deinterlace"));
        EXPECT_EQ(w->_is_deinterlace_enabled(), row.on);
    }
    fake->failing_reads.insert(QStringLiteral("deinterlace"));
    EXPECT_FALSE(w->_is_deinterlace_enabled());
}

TEST_F(PlaybackWindow, TogglingDeinterlaceSavesItAndTellsTheUser) {
    w->_toggle_deinterlace(false);
    EXPECT_TRUE(has(fake->commands,
                    {QStringLiteral("set"), QStringLiteral("deinterlace"), QStringLiteral("no")}));
    EXPECT_TRUE(has(fake->commands, {QStringLiteral("show-text"), QStringLiteral("Deinterlace Off"),
                                     QStringLiteral("2000")}));
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    // A refused set saves nothing and shows nothing.
    fake->refused_sets.insert(QStringLiteral("deinterlace"));
    fake->commands.clear();
    w->_toggle_deinterlace(true);
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    EXPECT_EQ(sent(QStringLiteral("show-text")).size(), 0);
    // Without a player nothing is saved either.
    auto keep = std::move(w->videoWidget->player);
    w->_toggle_deinterlace(true);
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    w->videoWidget->player = std::move(keep);
}

TEST_F(PlaybackWindow, ExtrastereoIsFoundInEveryFormOfTheChain) {
    QVariantMap entry{{QStringLiteral("name"), QStringLiteral("extrastereo")},
                      {QStringLiteral("label"), QStringLiteral("extrastereo")}};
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
    w->_toggle_extrastereo(false);
    EXPECT_TRUE(has(fake->commands, {QStringLiteral("af"), QStringLiteral("remove"),
                                     QStringLiteral("@extrastereo")}));
    EXPECT_EQ(sent(QStringLiteral("show-text")).size(), 1);
    fake->refused_commands.insert(QStringLiteral("af"));
    fake->commands.clear();
    w->_toggle_extrastereo(false);
    EXPECT_EQ(sent(QStringLiteral("af")).size(), 1);
    EXPECT_TRUE(sent(QStringLiteral("show-text")).isEmpty());
}
