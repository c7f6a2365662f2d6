#include "gui/core/QATextCheck.h"

#include <ctime>

#include "engine/core/StringUtils.h"
#include "gui/core/CBaseGui.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CTextBox.h"
#include "objects/names/GuiTypeNames.h"

namespace {

struct QACheckerState {
    std::set<QATextEntry> entries;
    std::unique_ptr<QALogSaver> saver;
    int flags = QATextCheck::kCheckTextRect | QATextCheck::kCheckCtrlRect;
};

QACheckerState& QAChecker()
{
    static QACheckerState state;
    return state;
}

// The GUI type table keeps its names as views of literals, so the entry
// can point at them for the whole run.
const char* QAControlTypeName(int kind)
{
    const auto& names = EGuiType_to_str();
    auto it = names.find(kind);
    return it != names.end() ? it->second.data() : kUnknownGuiTypeText.data();
}

void QAReport(const CBaseGui* control, int kind)
{
    if (!control)
        return;
    QACheckerState& checker = QAChecker();
    auto [it, inserted] = checker.entries.insert(QATextCheck::MakeEntry(control, kind));
    if (inserted && checker.saver)
        checker.saver->Write(*it);
}

constexpr size_t kQAMaxTextBytes = 4095;

}  // namespace

// ------------------------------------------------------------- the checker

QATextEntry QATextCheck::MakeEntry(const CBaseGui* control, int kind)
{
    QATextEntry entry;
    entry.name = control->GetPath();
    entry.kind = kind;
    entry.controlType = QAControlTypeName(control->GetKind());
    // A button speaks through its label: its text and token are the label's.
    const CBaseGui* textSource = control;
    if (const auto* button = dynamic_cast<const CButton*>(control)) {
        if (const CBaseGui* label = button->GetLabel())
            textSource = label;
    }
    entry.text = textSource->GetText();
    entry.token = textSource->GetTextToken();
    return entry;
}

void QATextCheck::ReportTextRect(const CBaseGui* control)
{
    if (QAChecker().flags & kCheckTextRect)
        QAReport(control, QATextEntry::kTextRect);
}

void QATextCheck::ReportCtrlRect(const CBaseGui* control)
{
    if (QAChecker().flags & kCheckCtrlRect)
        QAReport(control, QATextEntry::kCtrlRect);
}

void QATextCheck::ReportPaddingsRect(const CBaseGui* control)
{
    if (QAChecker().flags & kCheckCtrlRect)
        QAReport(control, QATextEntry::kPaddingsRect);
}

void QATextCheck::SetSaver(std::unique_ptr<QALogSaver> saver)
{
    QAChecker().saver = std::move(saver);
}

QALogSaver* QATextCheck::GetSaver()
{
    return QAChecker().saver.get();
}

int QATextCheck::GetCheckFlags()
{
    return QAChecker().flags;
}

void QATextCheck::SetCheckFlags(int flags)
{
    QAChecker().flags = flags;
}

const std::set<QATextEntry>& QATextCheck::GetEntries()
{
    return QAChecker().entries;
}

void QATextCheck::ClearEntriesForTest()
{
    QAChecker().entries.clear();
}

const char* QATextCheck::KindTitle(int kind)
{
    switch (kind) {
        case QATextEntry::kTextRect: return "TEXTRECT - Text don't fit in defined textarea_rect!";
        case QATextEntry::kCtrlRect: return "CTRL_RECT - Text don't fit in control's rect!";
        case QATextEntry::kPaddingsRect: return "PADDINGS_RECT - Text don't fit inside paddings!";
        default: return "Null";
    }
}

// ------------------------------------------------------------- the file saver

QALogSaver_File::~QALogSaver_File()
{
    if (m_file.is_open()) {
        m_file << "\n";
        m_file.close();
    }
}

bool QALogSaver_File::Open(const std::string& path)
{
    m_file.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!m_file.is_open())
        return false;
    char stamp[64] = {};
    const std::time_t now = std::time(nullptr);
    if (const std::tm* local = std::localtime(&now))
        std::strftime(stamp, sizeof stamp, "%d-%m-%Y %H-%M-%S", local);
    m_file << stamp << ":  QA tests logger started!\n";
    m_file.flush();
    return true;
}

bool QALogSaver_File::Write(const QATextEntry& entry)
{
    std::string text = WideToUtf8(entry.text);
    if (text.size() > kQAMaxTextBytes) {
        // Cut on a character boundary: never leave half a UTF-8 sequence.
        size_t end = kQAMaxTextBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    }
    m_file << QATextCheck::KindTitle(entry.kind) << "\nControl name: " << entry.name << "\n"
           << "Control type: " << entry.controlType << "\n"
           << "Text that don't fit: " << text << "\n";
    if (!entry.token.empty())
        m_file << "Possible localization.xml token: " << entry.token << "\n";
    m_file.flush();
    return m_file.good();
}
