#include "trainer/study/OptionSets.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Numbers.h"
#include "shared/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

constexpr int kFieldCount = 23; // fields 0 to 22; the last one present takes the rest of the line

const QString kTrue = QStringLiteral("#TRUE#");
const QString kFalse = QStringLiteral("#FALSE#");
const QString kPlaceholder = QStringLiteral("\"#Empty#\"");

// The fields of a line; absent ones are null.
std::array<QStringView, kFieldCount> splitFields(QStringView line, int &present) {
    std::array<QStringView, kFieldCount> fields{};
    present = 0;
    qsizetype pos = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        const qsizetype comma = i + 1 < kFieldCount ? line.indexOf(u',', pos) : -1;
        if (comma < 0) {
            fields[i] = line.sliced(pos);
            present = i + 1;
            break;
        }
        fields[i] = line.sliced(pos, comma - pos);
        pos = comma + 1;
    }
    return fields;
}

class Fields {
public:
    explicit Fields(QStringView line) { m_fields = splitFields(line, m_present); }

    // An option button: "#TRUE#", "#FALSE#", or a number (true unless 0).
    bool option(int i, bool standard) const {
        if (i >= m_present)
            return standard;
        const QStringView f = m_fields[i];
        if (f == kTrue)
            return true;
        if (f == kFalse)
            return false;
        const int n = Number_ToInt(f, kInvalid);
        return n == kInvalid ? standard : n != 0;
    }
    // A check box: 0 or 1 (the boolean words are read too).
    bool check(int i, bool standard) const {
        if (i >= m_present)
            return standard;
        const QStringView f = m_fields[i];
        if (f == kTrue)
            return true;
        if (f == kFalse)
            return false;
        const int n = Number_ToInt(f, kInvalid);
        return n == 0 ? false : n == 1 ? true : standard;
    }
    // A slider: a whole number within its range.
    int slider(int i, int min, int max, int standard) const {
        if (i >= m_present)
            return standard;
        const int n = Number_ToInt(m_fields[i], kInvalid);
        return n >= min && n <= max ? n : standard;
    }

private:
    static constexpr int kInvalid = std::numeric_limits<int>::min();
    std::array<QStringView, kFieldCount> m_fields{};
    int m_present = 0;
};

// The value of the last option of a group that is set, in field order; the standard
// value when none is.
template <typename T>
T groupChoice(const Fields &f, std::initializer_list<std::pair<int, T>> options, T standard) {
    T chosen = standard;
    bool any = false;
    for (const auto &[field, value] : options) {
        if (f.option(field, value == standard)) {
            chosen = value;
            any = true;
        }
    }
    return any ? chosen : standard;
}

QString boolText(bool b) { return b ? kTrue : kFalse; }
QString checkText(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QString stripExtension(const QString &name, OptionSetKind kind) {
    const QString suffix = u'.' + OptionSet_Extension(kind);
    if (name.endsWith(suffix))
        return name.left(name.size() - suffix.size());
    return name;
}

QString errorDetail(const QString &description) { return QStringLiteral("Error #75: ") + description; }

template <typename Page>
std::optional<Page> loadSet(const QString &optionsDir, const QString &name, OptionSetKind kind,
                            Page (*parse)(QStringView)) {
    const QString path = OptionSet_FilePath(optionsDir, name, kind);
    // A set is read only from the options folder itself, never through a link leading out.
    if (!Path_IsInside(path, optionsDir)) {
        Error_Report(QStringLiteral("Configuration files could not be loaded!"),
                     QStringLiteral("FRMMain_General_OptionSheetsLoad()"),
                     errorDetail(QStringLiteral("the file leads out of the options folder (") + path + u')'), false);
        return std::nullopt;
    }
    // A set is its first line; what follows it is never read.
    const TextFileLines read = TextFile_ReadLines(path, 1);
    if (read.status != TextFileStatus::Ok) {
        const QString detail = read.status == TextFileStatus::NotFound
                                   ? QStringLiteral("Error #53: File not found (") + path + u')'
                                   : errorDetail(read.error.isEmpty() ? path : read.error);
        Error_Report(QStringLiteral("Configuration files could not be loaded!"),
                     QStringLiteral("FRMMain_General_OptionSheetsLoad()"), detail, false);
        return std::nullopt;
    }
    return parse(read.lines.isEmpty() ? QStringView() : QStringView(read.lines.front()));
}

} // namespace

QString OptionSet_Extension(OptionSetKind kind) {
    return kind == OptionSetKind::Test ? QStringLiteral("lxo1") : QStringLiteral("lxo2");
}

QString OptionSet_SerialiseTest(const TestPageState &p) {
    const QStringList values = {
        boolText(p.direction == Direction_NativeToForeign),
        boolText(p.direction == Direction_ForeignToNative),
        boolText(p.meaningDisplay == MeaningDisplay_All),
        boolText(p.meaningDisplay == MeaningDisplay_First),
        boolText(p.meaningDisplay == MeaningDisplay_Random),
        boolText(p.required == RequiredChoice::One),
        boolText(p.vocOrder == VocOrder_Fixed),
        boolText(p.vocOrder != VocOrder_Fixed),
        boolText(p.required == RequiredChoice::All),
        boolText(p.required == RequiredChoice::Tolerance),
        checkText(p.subVocsFollow),
        checkText(p.timeLimitOn),
        checkText(p.repeatOn),
        checkText(p.toOptional),
        checkText(p.bracketsOptional),
        QString::number(StudySlider_Clamp(p.tolerance, Tolerance_Min, Tolerance_Max)),
        QString::number(StudySlider_Clamp(p.timeLimit, TimeLimit_Min, TimeLimit_Max)),
        checkText(p.showUserHints),
        checkText(p.acousticSignal),
        checkText(p.showTimeBar),
        QString::number(StudySlider_Clamp(p.repeatTimes, RepeatTimes_Min, RepeatTimes_Max)),
        boolText(p.grading != Grading_Manual),
    };
    return values.join(u',');
}

QString OptionSet_SerialiseLearn(const LearnPageState &p) {
    QStringList values = {
        boolText(p.direction == Direction_NativeToForeign),
        boolText(p.direction == Direction_ForeignToNative),
        boolText(p.meaningDisplay == MeaningDisplay_All),
        boolText(p.meaningDisplay == MeaningDisplay_First),
        boolText(p.meaningDisplay == MeaningDisplay_Random),
        boolText(p.vocOrder != VocOrder_Fixed),
        boolText(p.vocOrder == VocOrder_Fixed),
        boolText(p.timed),
        boolText(!p.timed),
        checkText(p.subVocsFollow),
        QString::number(StudySlider_Clamp(p.timeLimit, TimeLimit_Min, TimeLimit_Max)),
    };
    for (int i = 11; i <= 16; ++i)
        values.append(kPlaceholder);
    values.append(checkText(p.showUserHints)); // 17
    values.append(kPlaceholder);                // 18
    values.append(checkText(p.showTimeBar));    // 19
    values.append(checkText(p.showInputField)); // 20
    return values.join(u',');
}

TestPageState OptionSet_ParseTest(QStringView line) {
    const Fields f(line);
    const TestPageState s; // the standard set
    TestPageState p;
    p.direction = groupChoice(f, {{0, int(Direction_NativeToForeign)}, {1, int(Direction_ForeignToNative)}},
                              s.direction);
    p.meaningDisplay = groupChoice(
        f, {{2, int(MeaningDisplay_All)}, {3, int(MeaningDisplay_First)}, {4, int(MeaningDisplay_Random)}},
        s.meaningDisplay);
    p.required = groupChoice(
        f, {{5, RequiredChoice::One}, {8, RequiredChoice::All}, {9, RequiredChoice::Tolerance}}, s.required);
    p.vocOrder = groupChoice(f, {{6, int(VocOrder_Fixed)}, {7, int(VocOrder_Random)}}, s.vocOrder);
    p.subVocsFollow = f.check(10, s.subVocsFollow);
    p.timeLimitOn = f.check(11, s.timeLimitOn);
    p.repeatOn = f.check(12, s.repeatOn);
    p.toOptional = f.check(13, s.toOptional);
    p.bracketsOptional = f.check(14, s.bracketsOptional);
    p.tolerance = f.slider(15, Tolerance_Min, Tolerance_Max, s.tolerance);
    p.timeLimit = f.slider(16, TimeLimit_Min, TimeLimit_Max, s.timeLimit);
    p.showUserHints = f.check(17, s.showUserHints);
    p.acousticSignal = f.check(18, s.acousticSignal);
    p.showTimeBar = f.check(19, s.showTimeBar);
    p.repeatTimes = f.slider(20, RepeatTimes_Min, RepeatTimes_Max, s.repeatTimes);
    p.grading = f.option(21, s.grading != Grading_Manual) ? Grading_Automatic : Grading_Manual;
    return p;
}

LearnPageState OptionSet_ParseLearn(QStringView line) {
    const Fields f(line);
    const LearnPageState s;
    LearnPageState p;
    p.direction = groupChoice(f, {{0, int(Direction_NativeToForeign)}, {1, int(Direction_ForeignToNative)}},
                              s.direction);
    p.meaningDisplay = groupChoice(
        f, {{2, int(MeaningDisplay_All)}, {3, int(MeaningDisplay_First)}, {4, int(MeaningDisplay_Random)}},
        s.meaningDisplay);
    p.vocOrder = groupChoice(f, {{5, int(VocOrder_Random)}, {6, int(VocOrder_Fixed)}}, s.vocOrder);
    p.timed = groupChoice(f, {{7, true}, {8, false}}, s.timed);
    p.subVocsFollow = f.check(9, s.subVocsFollow);
    p.timeLimit = f.slider(10, TimeLimit_Min, TimeLimit_Max, s.timeLimit);
    p.showUserHints = f.check(17, s.showUserHints);
    p.showTimeBar = f.check(19, s.showTimeBar);
    p.showInputField = f.check(20, s.showInputField);
    return p;
}

QString OptionSet_NormaliseName(const QString &name, OptionSetKind kind) {
    const qsizetype sep = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    return stripExtension(name.mid(sep + 1), kind);
}

QString OptionSet_FilePath(const QString &optionsDir, const QString &name, OptionSetKind kind) {
    return Path_Join(optionsDir, name + u'.' + OptionSet_Extension(kind));
}

QStringList OptionSet_List(const QString &optionsDir, OptionSetKind kind) {
    QStringList names;
    if (optionsDir.isEmpty())
        return names;
    const QString suffix = u'.' + OptionSet_Extension(kind);
    const QDir dir(optionsDir);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &info : files) {
        const QString file = info.fileName();
        if (!file.endsWith(suffix))
            continue;
        const QString name = file.left(file.size() - suffix.size());
        if (FileName_IsValid(name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::optional<TestPageState> OptionSet_LoadTest(const QString &optionsDir, const QString &name) {
    return loadSet<TestPageState>(optionsDir, name, OptionSetKind::Test, &OptionSet_ParseTest);
}

std::optional<LearnPageState> OptionSet_LoadLearn(const QString &optionsDir, const QString &name) {
    return loadSet<LearnPageState>(optionsDir, name, OptionSetKind::Learning, &OptionSet_ParseLearn);
}

// ---------------------------------------------------------------------------------------

OptionSaveResult OptionFile_Save(const QString &optionsDir, OptionSetKind kind, const QString &name,
                                 const QString &line) {
    OptionSaveResult result;
    const QString setName = stripExtension(name, kind);
    if (!FileName_IsValid(setName)) {
        Message_Show(MessageIcon::Error, LangText(12));
        result.status = OptionSaveStatus::InvalidName;
        return result;
    }
    const QString path = OptionSet_FilePath(optionsDir, setName, kind);
    const QString procedure = QStringLiteral("frmOptionHandler_OptionFile_Save(") + setName + u')';
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        const QString question = LangText(715) + u'\n' + u'"' + setName + u'"' + u'\n' + LangText(716);
        if (Message_Ask(MessageIcon::Error, question, QString(), MessageButtons::YesNoDefaultNo) !=
            MessageAnswer::Yes) {
            result.status = OptionSaveStatus::Declined;
            return result;
        }
    }
    // A link in the options folder must not carry the write elsewhere; the new set then
    // replaces the link itself.
    if (info.isSymLink() && !QFile::remove(path)) {
        Error_Report(QStringLiteral("Configuration file could not be saved!"), procedure,
                     errorDetail(QStringLiteral("cannot replace the link ") + path), false);
        return result;
    }
    if (!Path_IsInside(path, optionsDir)) {
        Error_Report(QStringLiteral("Configuration file could not be saved!"), procedure,
                     errorDetail(QStringLiteral("the file lies outside the options folder")), false);
        return result;
    }
    QString error;
    if (!TextFile_WriteLines(path, {line}, &error)) {
        Error_Report(QStringLiteral("Configuration file could not be saved!"), procedure, errorDetail(error),
                     false);
        return result;
    }
    result.status = OptionSaveStatus::Saved;
    result.savedName = setName;
    return result;
}

OptionDeleteStatus OptionFile_Delete(const QString &optionsDir, OptionSetKind kind, const QString &name,
                                     bool ask) {
    const QString setName = stripExtension(name, kind);
    if (!FileName_IsValid(setName) || !OptionSet_List(optionsDir, kind).contains(setName))
        return OptionDeleteStatus::Refused;
    const QString path = OptionSet_FilePath(optionsDir, setName, kind);
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || !Path_IsInside(path, optionsDir))
        return OptionDeleteStatus::Refused;
    if (ask) {
        const QString question = LangText(717) + u'\n' + setName;
        if (Message_Ask(MessageIcon::Error, question, QString(), MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
            return OptionDeleteStatus::Declined;
    }
    QFile file(path);
    if (!file.remove()) {
        Error_Report(QStringLiteral("Configuration file yould not be deleted!"),
                     QStringLiteral("frmOptionHandler_OptionFile_Delete(") + name + QStringLiteral(", ") +
                         (ask ? QStringLiteral("True") : QStringLiteral("False")) + u')',
                     errorDetail(file.errorString()), false);
        return OptionDeleteStatus::Failed;
    }
    return OptionDeleteStatus::Deleted;
}

// ---------------------------------------------------------------------------------------

QStringList OptionSheetBox::entries() const {
    QStringList out = {LangText(140), LangText(141)};
    out += m_names;
    return out;
}

QString OptionSheetBox::selectedSetName() const {
    return m_selected >= 2 && m_selected - 2 < m_names.size() ? m_names[m_selected - 2] : QString();
}

void OptionSheetBox::optionChanged() {
    if (!m_applying)
        m_selected = 1;
}

template <typename Page>
OptionSheetApply OptionSheetBox::loadListImpl(const QString &optionsDir, const QString &name, Page &page) {
    m_optionsDir = optionsDir;
    m_names = OptionSet_List(optionsDir, m_kind);
    const QString wanted = OptionSet_NormaliseName(name, m_kind);
    const qsizetype index = entries().indexOf(wanted);
    return selectImpl(index < 0 ? 0 : static_cast<int>(index), page);
}

template <typename Page> OptionSheetApply OptionSheetBox::selectImpl(int index, Page &page) {
    if (index < 0 || index >= m_names.size() + 2)
        index = 0;
    m_selected = index;
    if (index == 0) {
        page = Page{};
        return OptionSheetApply::Standard;
    }
    if (index == 1)
        return OptionSheetApply::Nothing;
    std::optional<Page> loaded;
    if constexpr (std::is_same_v<Page, TestPageState>)
        loaded = OptionSet_LoadTest(m_optionsDir, m_names[index - 2]);
    else
        loaded = OptionSet_LoadLearn(m_optionsDir, m_names[index - 2]);
    if (!loaded) {
        m_selected = 1;
        return OptionSheetApply::Nothing;
    }
    page = *loaded;
    return OptionSheetApply::File;
}

OptionSheetApply OptionSheetBox::loadList(const QString &optionsDir, const QString &name, TestPageState &page) {
    return loadListImpl(optionsDir, name, page);
}
OptionSheetApply OptionSheetBox::loadList(const QString &optionsDir, const QString &name, LearnPageState &page) {
    return loadListImpl(optionsDir, name, page);
}
OptionSheetApply OptionSheetBox::select(int index, TestPageState &page) { return selectImpl(index, page); }
OptionSheetApply OptionSheetBox::select(int index, LearnPageState &page) { return selectImpl(index, page); }

void LastOptionFile_SaveToUserSettings(UserSettings &user, const OptionSheetBox &box) {
    if (box.kind() == OptionSetKind::Test)
        user.LastOptionFileTest = box.selectedSetName();
    else
        user.LastOptionFileLearning = box.selectedSetName();
}

QString LastOptionFile_NameOnEntering(const UserSettings &user, OptionSetKind kind) {
    const QString &stored = kind == OptionSetKind::Test ? user.LastOptionFileTest : user.LastOptionFileLearning;
    return stored.isEmpty() ? LangText(140) : stored;
}
