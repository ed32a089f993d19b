// Auto-insert's watch on the clipboard: what it takes, what it skips and what it never reads.

#include "assistant/collector/AutoInsertWatcher.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A clipboard as the watcher sees it; counts how often its text was fetched.
struct FakeClipboard {
    ClipboardOffer offer;
    std::optional<QString> text;
    int reads = 0;

    AutoInsertWatcher::TextReader reader() {
        return [this] {
            ++reads;
            return text;
        };
    }
    void copy(const QString &copied, bool ours = false) {
        offer = ClipboardOffer{{QStringLiteral("text/plain")}, ours, copied.toUtf8().size()};
        text = copied;
    }
};

struct Step {
    enum Kind { Copy, CopyOurs, CopySecret, CopyImage, CopyHuge, Busy, SwitchOn, SwitchOff } kind;
    QString text;
    std::optional<QString> inserted; // what the foreign-word field receives
};

} // namespace

TEST(AutoInsertWatcher, TakesEachNewTextOnce) {
    struct Run {
        const char *name;
        QList<Step> steps;
    };
    const QString chat = QStringLiteral("chat");
    const QString chien = QStringLiteral("chien");
    const std::nullopt_t none = std::nullopt;
    const Run runs[] = {
        {"what was there at switch-on is not taken; after another text it is",
         {{Step::Copy, chat, none}, {Step::SwitchOn, {}, none}, {Step::Copy, chat, none},
          {Step::Copy, chien, chien}, {Step::Copy, chat, chat}}},
        {"the same text twice is taken once",
         {{Step::SwitchOn, {}, none}, {Step::Copy, chat, chat}, {Step::Copy, chat, none}}},
        {"blanks around the text do not make it another",
         {{Step::SwitchOn, {}, none}, {Step::Copy, QStringLiteral("  chat "), chat}, {Step::Copy, chat, none}}},
        {"our own copy is never taken, nor the same text right after it",
         {{Step::SwitchOn, {}, none}, {Step::CopyOurs, chat, none}, {Step::Copy, chat, none},
          {Step::Copy, chien, chien}}},
        {"a secret is skipped and counts as another content",
         {{Step::SwitchOn, {}, none}, {Step::Copy, chat, chat}, {Step::CopySecret, chat, none},
          {Step::Copy, chat, chat}}},
        {"content that is no text changes nothing",
         {{Step::SwitchOn, {}, none}, {Step::Copy, chat, chat}, {Step::CopyImage, {}, none}, {Step::Copy, chat, none}}},
        {"content over the limit is skipped",
         {{Step::SwitchOn, {}, none}, {Step::CopyHuge, {}, none}, {Step::Copy, chat, chat}}},
        {"a clipboard held by another program is looked at again",
         {{Step::SwitchOn, {}, none}, {Step::Busy, chat, none}, {Step::Copy, chat, chat}}},
        {"rejected texts are remembered too",
         {{Step::SwitchOn, {}, none}, {Step::Copy, QStringLiteral("ab1"), none}, {Step::Copy, chat, chat}}},
        {"while off nothing is taken",
         {{Step::SwitchOn, {}, none}, {Step::SwitchOff, {}, none}, {Step::Copy, chat, none}}},
    };
    AutoInsertFilter filter{0, 1, 15, 1, 3, 1, 10, 1, 1, 1}; // single terms, as a learner has them at first
    for (const Run &run : runs) {
        AutoInsertWatcher watcher;
        watcher.setFilter(filter);
        FakeClipboard clipboard;
        int stepNumber = 0;
        for (const Step &step : run.steps) {
            ++stepNumber;
            std::optional<QString> inserted;
            switch (step.kind) {
            case Step::SwitchOn:
                watcher.AutoInsert_Activate(true, clipboard.offer, clipboard.reader());
                break;
            case Step::SwitchOff:
                watcher.AutoInsert_Activate(false);
                break;
            case Step::Copy:
            case Step::CopyOurs:
            case Step::Busy:
                clipboard.copy(step.text, step.kind == Step::CopyOurs);
                if (step.kind == Step::Busy)
                    clipboard.text.reset();
                inserted = watcher.AutoInsert_Check(clipboard.offer, clipboard.reader());
                break;
            case Step::CopySecret:
                clipboard.copy(step.text);
                clipboard.offer.formats.append(QLatin1String(kClipboardSecretFormat));
                inserted = watcher.AutoInsert_Check(clipboard.offer, clipboard.reader());
                break;
            case Step::CopyImage:
                clipboard.offer = ClipboardOffer{{QStringLiteral("image/png")}, false, 5000};
                clipboard.text.reset();
                inserted = watcher.AutoInsert_Check(clipboard.offer, clipboard.reader());
                break;
            case Step::CopyHuge:
                clipboard.copy(QString(20000, u'x'));
                inserted = watcher.AutoInsert_Check(clipboard.offer, clipboard.reader());
                break;
            }
            EXPECT_EQ(inserted, step.inserted) << run.name << ", step " << stepNumber;
        }
    }
}

TEST(AutoInsertWatcher, NeverFetchesSecretOrOversizedContent) {
    const ClipboardLook expected[] = {ClipboardLook::Secret, ClipboardLook::TooLarge, ClipboardLook::NotText,
                                      ClipboardLook::ReadText, ClipboardLook::ReadText};
    const ClipboardOffer offers[] = {
        {{QStringLiteral("text/plain"), QLatin1String(kClipboardSecretFormat)}, false, 8},
        {{QStringLiteral("text/plain;charset=utf-8")}, false, kClipboardMaxTextBytes + 1},
        {{QStringLiteral("image/png")}, false, 10},
        {{QStringLiteral("text/plain;charset=utf-8")}, false, kClipboardMaxTextBytes},
        {{QStringLiteral("text/plain")}, false, -1},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ClipboardOffer_Look(offers[i]), expected[i]) << "offer " << i;
        AutoInsertWatcher watcher;
        int reads = 0;
        const auto reader = [&reads] {
            ++reads;
            return std::optional<QString>(QStringLiteral("secret"));
        };
        watcher.AutoInsert_Activate(true, offers[i], reader);
        watcher.AutoInsert_Check(offers[i], reader);
        EXPECT_EQ(reads > 0, expected[i] == ClipboardLook::ReadText) << "offer " << i;
    }
}
