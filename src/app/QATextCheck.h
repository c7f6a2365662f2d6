// The QA text logger: controls whose text does not fit are recorded once
// each and handed to a log saver ("QA_textOutOfBounds.txt" in the log
// folder when the command line holds "text_oob_check").
//
// One process-wide checker; main thread. For now the saver only opens its
// file; the entries, the report from the GUI and the log format will live
// here.
#pragma once

#include <fstream>
#include <memory>
#include <string>

class QALogSaver {
public:
    virtual ~QALogSaver() = default;
    virtual bool Open(const std::string& path) = 0;
};

// Appends the entries to a text file.
class QALogSaver_File : public QALogSaver {
public:
    // Opens the file for appending (creating it); false when it cannot be
    // opened.
    bool Open(const std::string& path) override;
    bool IsOpen() const { return m_file.is_open(); }

private:
    std::ofstream m_file;
};

class QATextCheck {
public:
    // The checker takes the saver and owns it from then on.
    static void SetSaver(std::unique_ptr<QALogSaver> saver);
    static QALogSaver* GetSaver();
};
