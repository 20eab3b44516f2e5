/*
 * Converts both texts from Western1252 for Qt and trims only the name, leaving the description's
 * spaces alone.
 */
#include "toolkit/accessible_text.h"

#include "toolkit/code_page.h"

namespace toolkit {

void SetAccessibleText(QWidget& control, const std::string& name, const std::string& description) {
  control.setAccessibleName(ToDisplay(name, CodePage::Western1252).trimmed());
  control.setAccessibleDescription(ToDisplay(description, CodePage::Western1252));
}

}  // namespace toolkit
