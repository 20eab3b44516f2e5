#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/active_window.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/frames.h"

namespace {

using toolkit::RadioButton;

class RadioButtons : public testing::Test {
 protected:
  RadioButtons() {
    for (RadioButton* button : {&normal, &magic, &unique}) {
      button->SetOnClick([this, button] { clicked.push_back(button->text().toStdString()); });
    }
    ShowActive(form);
  }

  // Wide radio buttons take a click only near their indicator.
  static void ClickIndicator(RadioButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
  }

  toolkit::Form form;
  toolkit::Panel panel{&form, 488, 344, 185, 81};
  RadioButton normal{&panel, 8, 8, 57, "Normal"};
  RadioButton magic{&panel, 8, 32, 57, "Magic"};
  RadioButton unique{&panel, 8, 56, 57, "Unique"};
  std::vector<std::string> clicked;
};

TEST_F(RadioButtons, TheGroupStartsWithNoneSelected) {
  EXPECT_FALSE(normal.Checked());
  EXPECT_FALSE(magic.Checked());
  EXPECT_FALSE(unique.Checked());
}

TEST_F(RadioButtons, TheHandlerRunsWhenAButtonBecomesSelectedByTheUser) {
  ClickIndicator(magic);
  ClickIndicator(magic);
  ClickIndicator(normal);
  EXPECT_TRUE(normal.Checked());
  EXPECT_FALSE(magic.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Magic", "Normal"}));
}

TEST_F(RadioButtons, TheHandlerRunsWhenAButtonBecomesSelectedByCode) {
  unique.SetChecked(true);
  unique.SetChecked(true);
  magic.SetChecked(true);
  EXPECT_FALSE(unique.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Unique", "Magic"}));
}

TEST_F(RadioButtons, CodeCanClearTheGroup) {
  magic.SetChecked(true);
  magic.SetChecked(false);
  EXPECT_FALSE(normal.Checked() || magic.Checked() || unique.Checked());
  ClickIndicator(unique);
  EXPECT_TRUE(unique.Checked());
  EXPECT_EQ(clicked, (std::vector<std::string>{"Magic", "Unique"}));
}

TEST_F(RadioButtons, SelectingByCodeHandsAnExceptionToTheCaller) {
  magic.SetOnClick([] { throw std::runtime_error("stopped"); });
  EXPECT_THROW(magic.SetChecked(true), std::runtime_error);
  EXPECT_TRUE(magic.Checked());
}

}  // namespace
