#include "app/QATextCheck.h"

#include "platform/Platform.h"

namespace {

std::unique_ptr<QALogSaver>& Saver()
{
    static std::unique_ptr<QALogSaver> saver;
    return saver;
}

}  // namespace

bool QALogSaver_File::Open(const std::string& path)
{
    m_file.open(platform::ResolvePath(path), std::ios::out | std::ios::app);
    return m_file.is_open();
}

void QATextCheck::SetSaver(std::unique_ptr<QALogSaver> saver)
{
    Saver() = std::move(saver);
}

QALogSaver* QATextCheck::GetSaver()
{
    return Saver().get();
}
