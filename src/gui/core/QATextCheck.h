// The QA text logger: controls whose text does not fit their area are
// recorded once each per run and handed to a log saver. The saver exists
// only when the command line holds "text_oob_check" (it writes
// "QA_textOutOfBounds.txt" in the log folder); without it reports only fill
// the set. The GUI reports while `g_appFlags.textOverflowCheck` is up.
//
// One process-wide checker; main thread only (reports come from GUI
// updates and layout).
#pragma once

#include <fstream>
#include <memory>
#include <set>
#include <string>

class CBaseGui;

// One control that overflowed, as the log prints it.
struct QATextEntry {
    enum Kind { kNull = 0, kTextRect = 1, kCtrlRect = 2, kPaddingsRect = 3 };

    std::string name;          // path of names, outermost first, joined by "->"
    std::wstring text;         // the control's current text
    std::string token;         // localisation token of the text; may be empty
    int kind = kNull;
    const char* controlType = "";  // the type's value name, or the unknown-type text

    // Ordered by name alone: one entry per control path.
    bool operator<(const QATextEntry& other) const { return name < other.name; }
};

class QALogSaver {
public:
    virtual ~QALogSaver() = default;
    virtual bool Open(const std::string& path) = 0;
    virtual bool Write(const QATextEntry& entry) = 0;
};

// Appends readable entries to a text file.
class QALogSaver_File : public QALogSaver {
public:
    ~QALogSaver_File() override;
    // Opens the file for appending (creating it) and writes the start line
    // with the local date and time; false when it cannot be opened. The
    // path is a disk path (resolved by the caller).
    bool Open(const std::string& path) override;
    bool Write(const QATextEntry& entry) override;
    bool IsOpen() const { return m_file.is_open(); }

private:
    std::ofstream m_file;
};

class QATextCheck {
public:
    static constexpr int kCheckTextRect = 1;  // bit 0: text-rectangle reports
    static constexpr int kCheckCtrlRect = 2;  // bit 1: control-rectangle and paddings reports

    static void ReportTextRect(const CBaseGui* control);
    static void ReportCtrlRect(const CBaseGui* control);
    static void ReportPaddingsRect(const CBaseGui* control);

    // The checker takes the saver and owns it from then on; the previous
    // one is deleted (closing its file).
    static void SetSaver(std::unique_ptr<QALogSaver> saver);
    static QALogSaver* GetSaver();

    static int GetCheckFlags();
    static void SetCheckFlags(int flags);
    static const std::set<QATextEntry>& GetEntries();
    // Tests only: the set is otherwise kept for the whole run.
    static void ClearEntriesForTest();

    // The title a kind is logged under ("Null" outside 1 to 3).
    static const char* KindTitle(int kind);
    // The entry a report of this control would make.
    static QATextEntry MakeEntry(const CBaseGui* control, int kind);
};
