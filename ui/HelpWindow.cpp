#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const kHelpText =
    "<p><b>Zeltrane</b> encrypts and decrypts files with a password.</p>"
    "<p>Add files with <i>Add files...</i> or drop them on the window, type the password in "
    "both boxes and press <i>Run</i>. Run can be pressed once the list holds a file and both "
    "boxes hold the same password of at least six bytes in UTF-8: a plain ASCII letter or "
    "digit counts one, most accented letters (such as é) two, € three and an emoji four.</p>"
    "<p>A file whose name ends in <b>.zlt</b> is decrypted into the same name without "
    ".zlt; any other file is encrypted into its name with .zlt added. The original file is "
    "left as it was unless you ask otherwise. Files that were processed leave the list; files "
    "that failed stay for another try.</p>"
    "<p><i>Ask before overwriting a file</i>: asks before an existing output file is replaced "
    "(on at first).<br><i>Automatically delete source files</i>: deletes each source once "
    "its output is written and safely on disk (off at first).</p>"
    "<p>The same password turns a .zlt file back (so does that password written backwards); a "
    "wrong one gives other bytes, not an error. Zeltrane keeps out a casual reader; it is no "
    "protection against anyone determined to read the file.</p>"
    "<p>Enter in a password box or on the list closes the program, as does Escape.</p>";

}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Zeltrane Help"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QString::fromUtf8(kHelpText), this);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
