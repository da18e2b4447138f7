#include <QPushButton>

#include "app/TForm1.h"
#include "framework/Controls.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"

using testsupport::AppFixture;

class MainWindow : public AppFixture {};

TEST_F(MainWindow, OpensForTheDefaultPersonAndToday)
{
    SetToday(1999, 10, 2);
    StartProgram();
    EXPECT_EQ(Form1->Label1->text(), QString::fromUtf8("Wendrel 様"));
    EXPECT_EQ(Form1->Label2->text(), QString::fromUtf8("誕生日：1990/10/02 [火]"));
    EXPECT_EQ(Form1->Label3->text(), QString::fromUtf8("1999/10/02 [土] 作成"));
    EXPECT_EQ(Form1->Label4->text(), QString::fromUtf8("お誕生日 (満9歳) おめでとうございます。"));
    EXPECT_EQ(Form1->Label5->text(), QString::fromUtf8("祝： 生誕 3287 日"));
    Form1->grab().save("/tmp/form1.png");
    Form1->CanvasImage().save("/tmp/form1canvas.png");
    EXPECT_TRUE(reports.empty());
}
