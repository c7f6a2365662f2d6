#include "gui/CXDialog.h"

void CXDialog::Show()
{
    m_open = true;
    visible = true;
}

void CXDialog::Close(int result)
{
    (void)result;
    m_open = false;
    visible = false;
}
