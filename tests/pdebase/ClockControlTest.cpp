// The clock control: the next occurrence of the picked time as the print
// settings' date, around midnight, the year's end and a daylight-saving
// change; the remembered hh:mm; the summary.
#include "CommonSource/PDEBase/ClockControl.h"
#include "TestSupport.h"
#include "platform/clock/Clock.h"

namespace {

const pt::AccessInfo kClockAccess = {pt::kAccessTypeDate, 0, "com.zor.DelayPrintTicketKey", "DelayPrintReference"};
const pt::LongDateRec kClockIni[3] = {};  // default 00:00

class ClockControlTest : public PDEBaseTest {
 protected:
  // The faked time and zone are set outside the fixture, so they are undone here to keep them from
  // reaching the next test.
  void TearDown() override {
    zor::wallclock::SetNowForTesting(0, true);
    zor::wallclock::SetTimeZoneForTesting(nullptr);
    PDEBaseTest::TearDown();
  }
  // picker_ points to the view of the clock added last, so a test that adds several clocks must
  // finish with one before adding the next.
  pt::ClockControl *AddClock() {
    picker_ = AddView<zor::ui::TimePicker>(301);
    auto *c = new pt::ClockControl();
    c->CreateControl(picker_, kClockIni, nullptr, &kClockAccess, pt::kPreferencesCurrentUser, "Delay Time");
    panel_->RunTimeAddNewControl(c);
    EXPECT_TRUE(c->InitializeCtrl(bundle_.get(), nullptr));
    return c;
  }
  // The date is converted using the current zone, so a test that needs a certain zone has to set
  // it before calling this.
  static void SetNow(int y, int mo, int d, int h, int mi) {
    zor::wallclock::SetNowForTesting(zor::wallclock::FromLocalDate(y, mo, d, h, mi, 0));
  }
  std::string Ticket(pt::ClockControl *c) {
    char buffer[pt::BaseControl::kTicketBufferSize] = {};
    EXPECT_TRUE(c->ConvertToTickectData(buffer));
    return buffer;
  }
  zor::ui::TimePicker *picker_ = nullptr;
};

TEST_F(ClockControlTest, NextOccurrenceOfThePickedTime) {
  struct Case {
    const char *zone;
    int y, mo, d, h, mi;  // when the picker is read
    int pickH, pickM;
    const char *ticket;
  } cases[] = {
      {"UTC", 2012, 3, 7, 10, 0, 9, 5, "2012:03:08:09:05"},    // passed: tomorrow
      {"UTC", 2012, 3, 7, 9, 5, 9, 5, "2012:03:07:09:05"},     // this minute counts as today
      {"UTC", 2012, 3, 7, 9, 0, 9, 5, "2012:03:07:09:05"},
      {"UTC", 2012, 12, 31, 23, 59, 0, 10, "2013:01:01:00:10"},  // over the year's end
      {"UTC", 2012, 2, 28, 22, 0, 6, 0, "2012:02:29:06:00"},     // leap day
      // The night the clocks go forward: the next calendar day, not now + 24 h.
      {"Europe/Berlin", 2012, 3, 24, 23, 30, 9, 5, "2012:03:25:09:05"},
      {"Europe/Berlin", 2012, 10, 27, 23, 30, 9, 5, "2012:10:28:09:05"},
  };
  // The March case in Berlin tells the two ways of counting apart. That night is an hour short, so
  // 24 hours after 23:30 on the 24th is 00:30 on the 26th, and the ticket would carry the wrong
  // date.
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.ticket);
    zor::wallclock::SetTimeZoneForTesting(c.zone);
    pt::ClockControl *clock = AddClock();
    SetNow(c.y, c.mo, c.d, c.h, c.mi);
    picker_->setTime(c.pickH, c.pickM);
    // The time is read from the picker first and then committed to the control; the ticket is made
    // from the committed value.
    ASSERT_TRUE(clock->GetValueFromUI());
    clock->SetValueFromUIToControl();
    EXPECT_EQ(Ticket(clock), c.ticket);
  }
}

TEST_F(ClockControlTest, WrittenWithoutAReadingTheMomentOfWritingDecides) {
  zor::wallclock::SetTimeZoneForTesting("UTC");
  pt::ClockControl *clock = AddClock();
  clock->SetControlValueToDefault();
  // The clock is set only after the default was taken. At 10:00 the default 00:00 has already
  // passed on the 7th, so the ticket names the 8th.
  SetNow(2012, 3, 7, 10, 0);
  EXPECT_EQ(Ticket(clock), "2012:03:08:00:00");  // the all-zero default is 00:00
}

TEST_F(ClockControlTest, RememberedFormAndBadRememberedTexts) {
  pt::ClockControl *clock = AddClock();
  struct Case {
    const char *text;
    int hour, minute;
  } cases[] = {{"07:30", 7, 30}, {"23:59", 23, 59}, {"25:00", 0, 0}, {"7:30", 0, 0}, {"ab:cd", 0, 0}, {"", 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(clock->ConvertFromPreferenceString(c.text));
    EXPECT_EQ(clock->Committed()->hour, c.hour);
    EXPECT_EQ(clock->Committed()->minute, c.minute);
  }
  clock->ConvertFromPreferenceString("07:30");
  char buffer[pt::BaseControl::kPreferenceBufferSize] = {};
  ASSERT_TRUE(clock->ConvertToPreferenceString(buffer));
  EXPECT_STREQ(buffer, "07:30");
  // Converting from the remembered text changes only the control; this call passes the time on to
  // the picker.
  clock->SetControlValueToUI();
  EXPECT_EQ(picker_->timeString(), "07:30");
}

TEST_F(ClockControlTest, SummaryOnlyWhileShownAndEnabled) {
  pt::ClockControl *clock = AddClock();
  clock->ConvertFromPreferenceString("09:05");
  pt::SummaryDictionary dict;
  pt::SummaryOrder order;
  clock->GetSummaryText(&dict, &order);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(dict[order[0]], "09:05");
  // The first round hides the enabled picker, and the second shows it but disables it, so each
  // condition is shown to suppress the line on its own.
  for (bool hide : {true, false}) {
    dict.clear();
    order.clear();
    picker_->setHidden(hide);
    picker_->setEnabled(hide);
    clock->GetSummaryText(&dict, &order);
    EXPECT_TRUE(order.empty());
  }
}

}  // namespace
