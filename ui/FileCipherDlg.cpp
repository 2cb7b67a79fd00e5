#include "FileCipherDlg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <array>

#include "AboutDlg.h"
#include "DesktopNotice.h"
#include "DrawnIcons.h"
#include "EnablingRule.h"
#include "FileListRules.h"
#include "FileTitle.h"
#include "HelpWindow.h"
#include "PasswordStrength.h"
#include "ProgramIcon.h"
#include "RunController.h"
#include "ScreenPlacement.h"
#include "WrappedPath.h"
#include "batch/BatchMessages.h"
#include "batch/BatchRun.h"
#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"
#include "ui_FileCipherDlg.h"

namespace {

QString DecodeName(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// The file's name exactly as the file system has it. The URL carries the bytes percent-encoded;
// decoding them to text first would change a name that is not valid in the locale's encoding.
std::string LocalPathOf(const QUrl& url) {
    if (!url.host().isEmpty()) {
        return QFile::encodeName(url.toLocalFile()).toStdString();  // a share on another host
    }
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// The local files a drop carries, in its order; other URLs are not files of ours.
std::vector<std::string> DroppedPaths(const QMimeData& drop) {
    std::vector<std::string> paths;
    if (!drop.hasUrls()) {
        return paths;
    }
    for (const QUrl& url : drop.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(LocalPathOf(url));
        }
    }
    return paths;
}

std::string TextOf(const QLineEdit& edit) {
    return edit.text().toLocal8Bit().toStdString();
}

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The arrow over a box a run shows, whatever the run's cursor is; that one again afterwards.
class CArrowOverBox {
public:
    CArrowOverBox() {
        if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            m_shape = cursor->shape();
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~CArrowOverBox() {
        if (m_shape != Qt::ArrowCursor) {
            QGuiApplication::changeOverrideCursor(m_shape);
        }
    }
    CArrowOverBox(const CArrowOverBox&) = delete;
    CArrowOverBox& operator=(const CArrowOverBox&) = delete;

private:
    Qt::CursorShape m_shape = Qt::ArrowCursor;
};

// A box the run shows stands over the window, which takes no input during the run: a window
// of a disabled one is disabled with it unless told otherwise.
int ExecOverRun(QMessageBox& box) {
    box.setEnabled(true);
    const CArrowOverBox arrow;
    return box.exec();
}

// The line under the password boxes as a screen reader sees it: a status line, named by its
// text, whose every change is told (as a change of its name).
constexpr const char* kStatusLineProperty = "zeltraneStatusLine";

class CStatusLineAccessible : public QAccessibleWidget {
public:
    explicit CStatusLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar), m_label(label) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && m_label->accessibleName().isEmpty()) {
            return m_label->text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    QLabel* m_label;
};

QAccessibleInterface* StatusLineFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QLabel") && object->property(kStatusLineProperty).toBool()) {
        return new CStatusLineAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

// Rows exactly as wide as the list's visible area: a longer text is shortened in its middle (the
// view's elide mode), so the list never scrolls sideways.
class CRowsFitDelegate : public QStyledItemDelegate {
public:
    explicit CRowsFitDelegate(QListView& list) : QStyledItemDelegate(&list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        hint.setWidth(m_list.viewport()->width());
        return hint;
    }

private:
    QListView& m_list;
};

}  // namespace

CFileCipherDlg::CFileCipherDlg(QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CFileCipherDlg>()),
      m_encryptIcon(EncryptIcon()),
      m_decryptIcon(DecryptIcon()) {
    // Before the form: the hint line's accessible object is made once, when first asked for.
    static const bool statusLine = [] {
        QAccessible::installFactory(StatusLineFactory);
        return true;
    }();
    static_cast<void>(statusLine);
    m_ui->setupUi(this);
    // A window of its own with a taskbar button, a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    m_fileList = m_ui->fileList;
    // A screen reader names a box by its label (its buddy); a list it does not, so it is told.
    m_fileList->setAccessibleName(m_ui->fileListLabel->text());
    // Icons as tall as a line of the text: they grow with the font and the scale.
    const int iconSide = m_fileList->fontMetrics().height();
    m_fileList->setIconSize(QSize(iconSide, iconSide));
    m_fileList->setItemDelegate(new CRowsFitDelegate(*m_fileList));
    m_fileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fileList->setResizeMode(QListView::Adjust);
    m_fileList->viewport()->installEventFilter(this);
    m_windowMenu = MakeWindowMenu();
    MakeListActions();
    AddShowAction(*m_ui->password);
    AddShowAction(*m_ui->verify);
    CHelpWindow::AttachTo(this);

    connect(m_ui->exit, &QPushButton::clicked, this, &CFileCipherDlg::OnExit);
    connect(m_ui->addFiles, &QPushButton::clicked, this, &CFileCipherDlg::OnAddFiles);
    connect(m_ui->run, &QPushButton::clicked, this, &CFileCipherDlg::OnRun);
    connect(m_ui->removeFile, &QPushButton::clicked, this, &CFileCipherDlg::OnRemoveFile);
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &CFileCipherDlg::OnChange);
    connect(m_ui->password, &QLineEdit::textChanged, this, &CFileCipherDlg::OnChange);
    connect(m_ui->verify, &QLineEdit::textChanged, this, &CFileCipherDlg::OnChange);
    connect(m_ui->strongEncryption, &QCheckBox::toggled, this, &CFileCipherDlg::OnChange);

    CSettingsKey key(kSettingsSubKey);
    // Any stored number but 0 shows the box checked.
    const SWindowSettings settings = RestoreSettings(key);
    m_ui->askOverwrite->setChecked(settings.m_nAskOverwrite != 0);
    m_ui->deleteSources->setChecked(settings.m_nDeleteSources != 0);
    m_ui->strongEncryption->setChecked(settings.m_nStrongEncryption != 0);
    // Room for the longest reason, so that the window does not change its size as they come.
    int widest = 0;
    for (ERunHint hint :
         {ERunHint::kAddFiles, ERunHint::kPasswordsDiffer, ERunHint::kPasswordTooShort}) {
        // As the label measures it: a text's advance can fall short of its drawn width.
        m_ui->hint->setText(tr(RunHintText(hint)));
        widest = std::max(widest, m_ui->hint->sizeHint().width());
    }
    m_ui->hint->setMinimumWidth(widest);
    // The strength's line is there from the start, so that nothing moves when it comes.
    m_ui->strength->setMinimumHeight(m_ui->strength->fontMetrics().height());
    // A longer line (the warning about a password that reads the same backwards) wraps.
    m_ui->hint->setWordWrap(true);
    UpdateControls();
    // The size the layout gives the window is the least it can have; a stored size smaller
    // than that (or none) gives that size.
    const QSize specified = sizeHint();
    setMinimumSize(specified);
    const QSize stored(settings.m_nWidth, settings.m_nHeight);
    resize(stored.width() >= specified.width() && stored.height() >= specified.height()
               ? stored
               : specified);
    if (PlatformKnowsWindowPositions(QGuiApplication::platformName())) {
        PlaceFrame(settings.m_nLeft, settings.m_nTop);
    }
}

CFileCipherDlg::~CFileCipherDlg() {
    if (m_pRun != nullptr) {
        m_pRun.reset();  // the run stops without the window
        if (m_bEndAfterRun && !m_bEnded) {
            m_bEnded = true;
            SaveWindowSettings();
        }
    }
}

QMenu* CFileCipherDlg::MakeWindowMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("windowMenu"));
    // Queued: what an entry opens is not nested in the menu's own loop.
    QAction* minimize = menu->addAction(tr("Mi&nimize"));
    minimize->setObjectName(QStringLiteral("minimizeAction"));
    connect(minimize, &QAction::triggered, this, &QWidget::showMinimized, Qt::QueuedConnection);
    QAction* closeAction = menu->addAction(tr("&Close") + u'\t' + tr("Alt+F4"));
    closeAction->setObjectName(QStringLiteral("closeAction"));
    connect(closeAction, &QAction::triggered, this, &QWidget::close, Qt::QueuedConnection);
    menu->addSeparator();
    QAction* about = menu->addAction(tr("&About Zeltrane..."));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &CFileCipherDlg::OnAbout, Qt::QueuedConnection);
    return menu;
}

void CFileCipherDlg::MakeListActions() {
    // The list's own menu; Delete and Ctrl+A work while the list has the focus.
    m_removeAction = new QAction(tr("Remove"), m_fileList);
    m_removeAction->setObjectName(QStringLiteral("removeAction"));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_selectAllAction = new QAction(tr("Select all"), m_fileList);
    m_selectAllAction->setObjectName(QStringLiteral("selectAllAction"));
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    m_clearAction = new QAction(tr("Clear list"), m_fileList);
    m_clearAction->setObjectName(QStringLiteral("clearAction"));
    for (QAction* action : {m_removeAction, m_selectAllAction, m_clearAction}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_fileList->addAction(action);
    }
    connect(m_removeAction, &QAction::triggered, this, &CFileCipherDlg::OnRemoveFile);
    connect(m_selectAllAction, &QAction::triggered, m_fileList, &QListWidget::selectAll);
    connect(m_clearAction, &QAction::triggered, this, &CFileCipherDlg::OnClearList);
}

void CFileCipherDlg::AddShowAction(QLineEdit& box) {
    // Masked at every start; the eye shows the text until it is pressed again.
    auto* show = new QAction(ShowTextIcon(), tr("Show password"), &box);
    show->setObjectName(box.objectName() + QStringLiteral("ShowAction"));
    show->setCheckable(true);
    box.addAction(show, QLineEdit::TrailingPosition);
    // The eye takes no focus: from the keyboard it is in the box's own menu (the Menu key).
    box.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&box, &QLineEdit::customContextMenuRequested, &box, [&box, show](const QPoint& at) {
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(show);
        menu->exec(box.mapToGlobal(at));
    });
    connect(show, &QAction::toggled, &box, [&box, show](bool shown) {
        box.setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        show->setIcon(shown ? HideTextIcon() : ShowTextIcon());
        show->setText(shown ? tr("Hide password") : tr("Show password"));
    });
}

void CFileCipherDlg::PlaceFrame(int x, int y) {
    // Before the window is shown its frame is its own rectangle; move() places the frame's
    // top-left corner, the corner the stored position means.
    m_placementDisplay = DisplayRectFor(x, y);
    const SScreenRect placed =
        PlaceWindow(ScreenRectOf(QRect(pos(), size())), x, y, m_placementDisplay);
    m_placedCorner = QPoint(static_cast<int>(placed.left), static_cast<int>(placed.top));
    move(m_placedCorner);
    m_bPlacementPending = true;
}

bool CFileCipherDlg::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    const QEvent::Type type = event->type();
    if (m_bPlacementPending && isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QSize frame = frameGeometry().size();
        if (frame != size()) {
            // Framed now: the whole frame is kept on the display from the corner it was given
            // (the reported position may still lag behind).
            m_bPlacementPending = false;
            const SScreenRect placed =
                PlaceWindow(ScreenRectOf(QRect(m_placedCorner, frame)), m_placedCorner.x(),
                            m_placedCorner.y(), m_placementDisplay);
            if (placed.left != m_placedCorner.x() || placed.top != m_placedCorner.y()) {
                move(static_cast<int>(placed.left), static_cast<int>(placed.top));
            }
        }
    }
    return handled;
}

bool CFileCipherDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_fileList->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (QListWidgetItem* entry = m_fileList->itemAt(help->pos())) {
            QToolTip::showText(help->globalPos(),
                               PathInLines(entry->toolTip(), QFontMetrics(QToolTip::font()),
                                           TipWidthAt(help->globalPos())),
                               m_fileList->viewport(), m_fileList->visualItemRect(entry));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CFileCipherDlg::done(int result) {
    if (m_pRun != nullptr) {
        m_pRun->Stop();
        m_bEndAfterRun = true;
        m_nEndResult = result;
        return;
    }
    if (!m_bEnded) {
        m_bEnded = true;
        SaveWindowSettings();
    }
    QDialog::done(result);
}

void CFileCipherDlg::SaveWindowSettings() {
    CSettingsKey key(kSettingsSubKey);
    SWindowSettings settings;
    const QPoint corner = frameGeometry().topLeft();
    settings.m_nLeft = corner.x();
    settings.m_nTop = corner.y();
    settings.m_nWidth = width();
    settings.m_nHeight = height();
    settings.m_nAskOverwrite = m_ui->askOverwrite->isChecked() ? 1 : 0;
    settings.m_nDeleteSources = m_ui->deleteSources->isChecked() ? 1 : 0;
    settings.m_nStrongEncryption = m_ui->strongEncryption->isChecked() ? 1 : 0;
    SaveSettings(key, settings, isMinimized(),
                 PlatformKnowsWindowPositions(QGuiApplication::platformName()));
}

void CFileCipherDlg::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (IsEnter(*event) && !(modifiers & Qt::AltModifier)) {
        // No button is a default one: a focused push button takes Enter, anywhere else Enter
        // ends the window.
        const std::array buttons{m_ui->addFiles, m_ui->removeFile, m_ui->run, m_ui->exit};
        for (QPushButton* button : buttons) {
            if (button->hasFocus()) {
                button->click();
                return;
            }
        }
        accept();
        return;
    }
    // The window menu from the keyboard opens at the window's top-left corner.
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        m_windowMenu->exec(mapToGlobal(QPoint(0, 0)));
        return;
    }
    QDialog::keyPressEvent(event);
}

void CFileCipherDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The controls keep theirs or have none; what reaches the window is its background's.
    m_windowMenu->exec(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : mapToGlobal(QPoint(0, 0)));
}

void CFileCipherDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

std::vector<std::size_t> CFileCipherDlg::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : m_fileList->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CFileCipherDlg::OnChange() {
    m_summary.clear();
    UpdateControls();
}

void CFileCipherDlg::UpdateControls() {
    const std::size_t count = m_pathList.size();
    const bool selected = m_fileList->selectionModel()->hasSelection();
    const std::string password = TextOf(*m_ui->password);
    const std::string verification = TextOf(*m_ui->verify);
    const CButtonStates states = EnablingRule(count, password, verification, selected);
    // While a cancelled run tidies up the window takes input, but starts nothing and lets
    // nothing leave the list.
    const bool running = IsRunning();
    m_ui->run->setEnabled(states.m_bRun && !running);
    m_ui->removeFile->setEnabled(states.m_bRemoveFile && !running);
    m_removeAction->setEnabled(selected && !running);
    m_selectAllAction->setEnabled(count != 0);
    m_clearAction->setEnabled(count != 0 && !running);
    const ERunHint hint = RunHintFor(count, password, verification);
    const QString why = hint == ERunHint::kNone ? QString() : tr(RunHintText(hint));
    // Run stays as the rule has it (the run refuses with a box), but a password that would
    // leave a file unencrypted is told as soon as it is typed.
    const QString warning =
        hint == ERunHint::kNone &&
                RefusesClassicKey(password, m_ui->strongEncryption->isChecked(), m_pathList)
            ? QString::fromLocal8Bit(PalindromeText())
            : QString();
    const QString told = why.isEmpty() ? warning : why;
    m_ui->hint->setText(m_summary.isEmpty() ? told : m_summary);
    // Advice while strong encryption is on: it enables and refuses nothing.
    QString strength;
    QString strengthTold;
    if (m_ui->strongEncryption->isChecked() && !password.empty()) {
        const EPasswordStrength estimate = StrengthOf(password);
        strength = StrengthWord(estimate);
        strengthTold = StrengthDescription(estimate);
    }
    if (m_ui->strength->text() != strength) {
        m_ui->strength->setText(strength);
    }
    // Run cannot take the focus while it is off: the boxes the user types in say why too, or
    // else how strong the password is.
    const QString described = told.isEmpty() ? strengthTold : told;
    for (QLineEdit* box : {m_ui->password, m_ui->verify}) {
        if (box->accessibleDescription() != described) {
            box->setAccessibleDescription(described);
        }
    }
    m_ui->run->setAccessibleDescription(why.isEmpty() ? tr("Encrypt or decrypt every listed file")
                                                      : why);
}

void CFileCipherDlg::AppendPaths(const std::vector<std::string>& paths) {
    // Which files are listed already is found out meanwhile, off this thread; an entry made
    // for a file listed already is thrown away.
    std::future<std::vector<SFileKey>> pendingKeys = m_listed.KeysOf(paths);
    std::vector<std::unique_ptr<QListWidgetItem>> entries;
    entries.reserve(paths.size());
    for (const std::string& path : paths) {
        entries.emplace_back(MakeEntry(path));
    }
    std::vector<SFileKey> keys = pendingKeys.get();
    bool sameNames = false;
    m_fileList->setUpdatesEnabled(false);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!m_listed.Append(std::move(keys[i]))) {
            continue;  // listed already: a second entry would only be done twice
        }
        sameNames = ++m_titleCount[FileTitleOf(paths[i])] > 1 || sameNames;
        m_fileList->addItem(entries[i].release());
        m_pathList.push_back(paths[i]);
    }
    if (sameNames) {
        RefreshTitles();
    }
    m_fileList->setUpdatesEnabled(true);
    m_summary.clear();
    UpdateControls();
}

void CFileCipherDlg::ListStartFiles(const std::vector<std::string>& paths) {
    AppendPaths(paths);
    if (!m_pathList.empty()) {
        // Before the window is shown this names the control that the showing focuses.
        m_ui->password->setFocus(Qt::OtherFocusReason);
    }
}

QListWidgetItem* CFileCipherDlg::MakeEntry(const std::string& path) const {
    // What Run will do with it, its name (the view shortens it in the middle, so that the
    // extension stays) and its full path.
    auto* entry = new QListWidgetItem(
        DirectionOf(path) == EDirection::kDecrypt ? m_decryptIcon : m_encryptIcon,
        DecodeName(FileTitleOf(path)));
    const QString full = DecodeName(path);
    entry->setToolTip(full);
    entry->setData(Qt::AccessibleDescriptionRole, full);
    return entry;
}

void CFileCipherDlg::RefreshTitles() {
    const std::vector<std::string> folders = DistinguishingFolders(m_pathList);
    for (std::size_t i = 0; i < m_pathList.size(); ++i) {
        QString text = DecodeName(FileTitleOf(m_pathList[i]));
        if (!folders[i].empty()) {
            text += QStringLiteral(" \u2014 ") + DecodeName(folders[i]);
        }
        QListWidgetItem* entry = m_fileList->item(static_cast<int>(i));
        if (entry->text() != text) {
            entry->setText(text);
        }
    }
}

void CFileCipherDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedPaths(*event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void CFileCipherDlg::dropEvent(QDropEvent* event) {
    OnDropFiles(*event->mimeData());
    event->acceptProposedAction();
}

void CFileCipherDlg::OnDropFiles(const QMimeData& drop) {
    AppendPaths(DroppedPaths(drop));
}

void CFileCipherDlg::OnExit() {
    reject();
}

void CFileCipherDlg::OnAddFiles() {
    const QStringList names =
        QFileDialog::getOpenFileNames(this, tr("Open"), QDir::currentPath(), tr("All files (*)"));
    std::vector<std::string> paths;
    for (const QString& name : names) {
        paths.push_back(QFile::encodeName(name).toStdString());
    }
    // The buttons are right at once, not at the next paint.
    AppendPaths(paths);
}

void CFileCipherDlg::OnRun() {
    if (m_pRun != nullptr) {
        return;  // one run at a time
    }
    // A run that would not start changes nothing: no wait cursor, the window as it was.
    if (m_pathList.empty() || TextOf(*m_ui->password) != TextOf(*m_ui->verify)) {
        return;
    }
    m_runTally = SRunTally();
    m_runTally.m_nEntries = m_pathList.size();
    m_runClock.start();
    m_bInputGivenBack = false;
    m_focusBeforeRun = QApplication::focusWidget();
    // The window takes no input until the run has ended: nothing typed or clicked meanwhile is
    // kept for later, and no control can change what the run reads.
    setEnabled(false);
    m_pRun = std::make_unique<CRunController>(*this, *this, m_pathList);
    // Queued: the controller is past its own signal when it is destroyed.
    connect(m_pRun.get(), &CRunController::Finished, this, &CFileCipherDlg::OnRunFinished,
            Qt::QueuedConnection);
    connect(m_pRun.get(), &CRunController::Stopped, this, &CFileCipherDlg::OnRunStopped);
    m_pRun->Start();
}

void CFileCipherDlg::OnRunStopped() {
    if (!m_bEndAfterRun) {
        GiveInputBack();
    }
}

void CFileCipherDlg::GiveInputBack() {
    setEnabled(true);
    UpdateControls();
    if (m_bInputGivenBack) {
        return;  // where the keys went since then is the user's choice
    }
    m_bInputGivenBack = true;
    QWidget* focus = m_focusBeforeRun;
    if (focus == nullptr || !focus->isEnabled()) {
        focus = m_ui->addFiles;
    }
    focus->setFocus(Qt::OtherFocusReason);
}

void CFileCipherDlg::OnRunFinished() {
    m_runTally.m_bCancelled = m_pRun->Cancelled();
    m_pRun.reset();
    setEnabled(true);
    if (m_bEndAfterRun) {
        done(m_nEndResult);
        emit RunFinished();
        return;
    }
    // Told whatever boxes the run showed: a failure of five says nothing of the four done.
    m_summary = RunEndText(m_runTally);
    // The user is elsewhere when no window of the program has the keys (a box of the run
    // may just have closed, leaving none of them active for a moment).
    const bool here = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (TellsDesktopOfRunEnd(m_runClock.elapsed(), here, m_nDesktopNoticeAfterMs)) {
        NotifyDesktop(QStringLiteral("Zeltrane"), m_summary);
    }
    GiveInputBack();
    emit RunFinished();
}

void CFileCipherDlg::OnRemoveFile() {
    if (IsRunning()) {
        return;  // the run still removes what it processed, by its place in the list
    }
    const std::vector<std::size_t> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    const int next = SelectionAfterRemoval(m_pathList.size(), rows);
    RemoveRows(rows);
    if (next >= 0) {
        m_fileList->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
    }
    OnChange();
}

void CFileCipherDlg::OnClearList() {
    if (IsRunning()) {
        return;
    }
    m_fileList->clear();
    m_pathList.clear();
    m_listed.Clear();
    m_titleCount.clear();
    OnChange();
}

std::string CFileCipherDlg::PasswordText() const {
    return TextOf(*m_ui->password);
}

std::string CFileCipherDlg::VerifyText() const {
    return TextOf(*m_ui->verify);
}

bool CFileCipherDlg::AskOverwrite() const {
    return m_ui->askOverwrite->isChecked();
}

bool CFileCipherDlg::DeleteSources() const {
    return m_ui->deleteSources->isChecked();
}

bool CFileCipherDlg::StrongEncryption() const {
    return m_ui->strongEncryption->isChecked();
}

std::size_t CFileCipherDlg::EntryCount() const {
    return m_pathList.size();
}

std::string CFileCipherDlg::PathAt(std::size_t index) const {
    return m_pathList[index];
}

void CFileCipherDlg::RemoveEntries(const std::vector<std::size_t>& ascending) {
    for (std::size_t index : ascending) {
        (DirectionOf(m_pathList[index]) == EDirection::kDecrypt ? m_runTally.m_nDecrypted
                                                                : m_runTally.m_nEncrypted)++;
    }
    RemoveRows(ascending);
    UpdateControls();
}

void CFileCipherDlg::RemoveRows(const std::vector<std::size_t>& ascending) {
    if (ascending.empty()) {
        return;
    }
    // One pass over both lists, however many entries go: the list is rebuilt from the paths
    // that stay, so entry i shows path i afterwards as before.
    m_listed.Remove(ascending);
    const std::vector<std::size_t> selected = SelectedRows();
    std::vector<std::size_t> keptSelected;
    std::vector<std::string> kept;
    kept.reserve(m_pathList.size() - ascending.size());
    std::size_t next = 0;
    std::size_t nextSelected = 0;
    for (std::size_t i = 0; i < m_pathList.size(); ++i) {
        while (nextSelected < selected.size() && selected[nextSelected] < i) {
            ++nextSelected;
        }
        if (next < ascending.size() && ascending[next] == i) {
            ++next;
            const auto title = m_titleCount.find(FileTitleOf(m_pathList[i]));
            if (title != m_titleCount.end() && --title->second == 0) {
                m_titleCount.erase(title);
            }
            continue;
        }
        if (nextSelected < selected.size() && selected[nextSelected] == i) {
            keptSelected.push_back(kept.size());
        }
        kept.push_back(std::move(m_pathList[i]));
    }
    m_pathList = std::move(kept);
    m_fileList->setUpdatesEnabled(false);
    m_fileList->clear();
    for (const std::string& path : m_pathList) {
        m_fileList->addItem(MakeEntry(path));
    }
    for (std::size_t row : keptSelected) {
        m_fileList->item(static_cast<int>(row))->setSelected(true);
    }
    RefreshTitles();
    m_fileList->setUpdatesEnabled(true);
}

void CFileCipherDlg::ShowError(const std::string& text, const std::string& reason) {
    QMessageBox box(QMessageBox::Critical, tr("Error"), QString::fromLocal8Bit(text),
                    QMessageBox::Ok, this);
    if (!reason.empty()) {
        box.setInformativeText(QString::fromLocal8Bit(reason));
    }
    ExecOverRun(box);
}

bool CFileCipherDlg::ConfirmOverwrite(const std::string& output) {
    QMessageBox box(QMessageBox::Question, tr("Warning"),
                    QString::fromLocal8Bit(OverwriteQuestionText(output)),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Return and Escape keep the file: only a deliberate Yes replaces it, and a box closed any
    // other way keeps it too.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = ExecOverRun(box) == QMessageBox::Yes;
    if (!yes) {
        ++m_runTally.m_nDeclined;
    }
    return yes;
}
