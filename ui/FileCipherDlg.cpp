#include "FileCipherDlg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <array>

#include "AboutDlg.h"
#include "EnablingRule.h"
#include "FileTitle.h"
#include "HelpWindow.h"
#include "ProgramIcon.h"
#include "ProgressWindow.h"
#include "RunHost.h"
#include "ScreenPlacement.h"
#include "batch/BatchMessages.h"
#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"
#include "ui_FileCipherDlg.h"

namespace {

QListWidgetItem* MakeEntry(const std::string& path) {
    auto* entry =
        new QListWidgetItem(QFile::decodeName(QByteArray::fromStdString(FileTitleOf(path))));
    entry->setToolTip(QFile::decodeName(QByteArray::fromStdString(path)));
    return entry;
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

// A run that is still going after this long shows its progress; a shorter one looks as runs
// always have.
constexpr int kProgressDelayMs = 500;
// The progress window is brought up to date at most this often (about 30 times a second).
constexpr int kProgressIntervalMs = 33;
// QEventLoop::exec's result when the application is quitting.
constexpr int kLoopQuitting = -1;
constexpr int kLoopProgressShown = 1;

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

CFileCipherDlg::CFileCipherDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CFileCipherDlg>()) {
    m_ui->setupUi(this);
    // A window of its own with a taskbar button, a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    m_fileList = m_ui->fileList;
    // A screen reader names a box by its label (its buddy); a list it does not, so it is told.
    m_fileList->setAccessibleName(m_ui->fileListLabel->text());
    m_windowMenu = MakeWindowMenu();
    m_help = CHelpWindow::AttachTo(this);

    connect(m_ui->exit, &QPushButton::clicked, this, &CFileCipherDlg::OnExit);
    connect(m_ui->addFiles, &QPushButton::clicked, this, &CFileCipherDlg::OnAddFiles);
    connect(m_ui->run, &QPushButton::clicked, this, &CFileCipherDlg::OnRun);
    connect(m_ui->removeFile, &QPushButton::clicked, this, &CFileCipherDlg::OnRemoveFile);
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &CFileCipherDlg::UpdateControls);
    connect(m_ui->password, &QLineEdit::textChanged, this, &CFileCipherDlg::UpdateControls);
    connect(m_ui->verify, &QLineEdit::textChanged, this, &CFileCipherDlg::UpdateControls);

    CSettingsKey key(kSettingsSubKey);
    // Any stored number but 0 shows the box checked.
    const SWindowSettings settings = RestoreSettings(key);
    m_ui->askOverwrite->setChecked(settings.m_nAskOverwrite != 0);
    m_ui->deleteSources->setChecked(settings.m_nDeleteSources != 0);
    UpdateControls();
    if (PlatformKnowsWindowPositions(QGuiApplication::platformName())) {
        PlaceFrame(settings.m_nLeft, settings.m_nTop);
    }
}

CFileCipherDlg::~CFileCipherDlg() = default;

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
    QAction* about = menu->addAction(QStringLiteral("&About Zeltrane..."));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &CFileCipherDlg::OnAbout, Qt::QueuedConnection);
    return menu;
}

void CFileCipherDlg::PlaceFrame(int x, int y) {
    // Before the window is shown its frame is its own rectangle; move() places the frame's
    // top-left corner, the corner the stored position means.
    adjustSize();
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

void CFileCipherDlg::done(int result) {
    if (m_pRun != nullptr) {
        m_pRun->RequestStop();
        m_bEndAfterRun = true;
        m_nEndResult = result;
        return;
    }
    if (!m_bEnded) {
        m_bEnded = true;
        OnDestroy();
    }
    QDialog::done(result);
}

void CFileCipherDlg::OnDestroy() {
    CSettingsKey key(kSettingsSubKey);
    SWindowSettings settings;
    const QPoint corner = frameGeometry().topLeft();
    settings.m_nLeft = corner.x();
    settings.m_nTop = corner.y();
    settings.m_nAskOverwrite = m_ui->askOverwrite->isChecked() ? 1 : 0;
    settings.m_nDeleteSources = m_ui->deleteSources->isChecked() ? 1 : 0;
    SaveSettings(key, settings, isMinimized(),
                 PlatformKnowsWindowPositions(QGuiApplication::platformName()));
}

void CFileCipherDlg::keyPressEvent(QKeyEvent* event) {
    if (m_pRun != nullptr) {
        return;  // the window takes no input while a run goes on
    }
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
    if (m_pRun != nullptr) {
        return;
    }
    // The controls keep theirs or have none; what reaches the window is its background's.
    m_windowMenu->exec(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : mapToGlobal(QPoint(0, 0)));
}

void CFileCipherDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

int CFileCipherDlg::CurSel() const {
    const QList<QListWidgetItem*> selected = m_fileList->selectedItems();
    return selected.isEmpty() ? -1 : m_fileList->row(selected.front());
}

void CFileCipherDlg::SetCurSel(int index) {
    if (index < 0 || index >= m_fileList->count()) {
        m_fileList->clearSelection();
        return;
    }
    m_fileList->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void CFileCipherDlg::UpdateControls() {
    const CButtonStates states =
        EnablingRule(static_cast<std::size_t>(m_fileList->count()), TextOf(*m_ui->password),
                     TextOf(*m_ui->verify), CurSel() != -1);
    m_ui->run->setEnabled(states.m_bRun);
    m_ui->removeFile->setEnabled(states.m_bRemoveFile);
}

void CFileCipherDlg::AppendPath(const std::string& path) {
    m_fileList->addItem(MakeEntry(path));
    m_pathList.push_back(path);
}

void CFileCipherDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (m_pRun == nullptr && !DroppedPaths(*event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void CFileCipherDlg::dropEvent(QDropEvent* event) {
    OnDropFiles(*event->mimeData());
    event->acceptProposedAction();
}

void CFileCipherDlg::OnDropFiles(const QMimeData& drop) {
    const std::vector<std::string> paths = DroppedPaths(drop);
    m_fileList->setUpdatesEnabled(false);
    for (const std::string& path : paths) {
        AppendPath(path);
    }
    m_fileList->setUpdatesEnabled(true);
    UpdateControls();
}

void CFileCipherDlg::OnExit() {
    reject();
}

void CFileCipherDlg::OnAddFiles() {
    const QStringList names = QFileDialog::getOpenFileNames(this, QString(), QDir::currentPath(),
                                                            QStringLiteral("All files (*)"));
    m_fileList->setUpdatesEnabled(false);
    for (const QString& name : names) {
        AppendPath(QFile::encodeName(name).toStdString());
    }
    m_fileList->setUpdatesEnabled(true);
    // The buttons are right at once, not at the next paint.
    UpdateControls();
}

void CFileCipherDlg::OnRun() {
    if (m_pRun != nullptr) {
        return;  // one run at a time
    }
    CRunHost host(*this, this, m_pathList);
    m_pRun = &host;
    m_help->setEnabled(false);

    QEventLoop loop;
    bool finished = false;
    std::unique_ptr<QThread> worker(QThread::create([&host] { RunBatch(host); }));
    connect(worker.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });

    // Shown only once the run has lasted a while, and never over a question or an error.
    std::unique_ptr<CProgressWindow> progress;
    const std::vector<std::string> paths = m_pathList;
    QElapsedTimer elapsed;
    const auto update = [&] {
        if (progress == nullptr && elapsed.elapsed() >= kProgressDelayMs && !host.InWindowCall()) {
            progress = std::make_unique<CProgressWindow>(this);
            connect(progress.get(), &CProgressWindow::Canceled, &loop,
                    [&host] { host.RequestStop(); });
            m_ui->controls->setEnabled(false);
            QApplication::setOverrideCursor(Qt::BusyCursor);  // the window's Cancel works
            progress->show();
            // Escape goes to Cancel, also where no window manager hands the new window the keys.
            progress->activateWindow();
            loop.exit(kLoopProgressShown);
        }
        SBatchProgress now;
        if (progress != nullptr && host.LatestProgress(now)) {
            progress->Show(now, paths);
        }
    };
    // Also right after a question is answered, so that the next one comes over the window.
    host.SetAfterWindowCall(update);
    QTimer tick;
    tick.setInterval(kProgressIntervalMs);
    connect(&tick, &QTimer::timeout, &loop, update);

    elapsed.start();
    worker->start();
    tick.start();
    // Until the progress window is up, input waits as it always has while Run worked; from
    // then on the progress window takes it and the controls here are disabled.
    QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents;
    while (!finished) {
        if (loop.exec(flags) == kLoopQuitting) {
            host.RequestStop();
            while (!finished) {
                QCoreApplication::processEvents();
                QThread::msleep(2);
            }
        }
        flags = QEventLoop::AllEvents;
    }
    worker->wait();
    tick.stop();
    if (progress != nullptr) {
        progress->hide();
        QApplication::restoreOverrideCursor();
        m_ui->controls->setEnabled(true);
    }
    m_help->setEnabled(true);
    m_pRun = nullptr;
    if (m_bEndAfterRun) {
        done(m_nEndResult);
    }
}

void CFileCipherDlg::OnRemoveFile() {
    const int selected = CurSel();
    if (selected == -1) {
        return;
    }
    delete m_fileList->takeItem(selected);
    m_pathList.erase(m_pathList.begin() + selected);
    const int count = m_fileList->count();
    SetCurSel(selected < count ? selected : selected - 1);
    UpdateControls();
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

std::size_t CFileCipherDlg::EntryCount() const {
    return static_cast<std::size_t>(m_fileList->count());
}

std::string CFileCipherDlg::PathAt(std::size_t index) const {
    return m_pathList[index];
}

void CFileCipherDlg::RemoveEntries(const std::vector<std::size_t>& ascending) {
    if (ascending.empty()) {
        return;
    }
    // One pass over both lists, however many entries go: the list is rebuilt from the paths
    // that stay, so entry i shows path i afterwards as before.
    const int selected = CurSel();
    int keptSelection = -1;
    std::vector<std::string> kept;
    kept.reserve(m_pathList.size() - ascending.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_pathList.size(); ++i) {
        if (next < ascending.size() && ascending[next] == i) {
            ++next;
            continue;
        }
        if (static_cast<int>(i) == selected) {
            keptSelection = static_cast<int>(kept.size());
        }
        kept.push_back(std::move(m_pathList[i]));
    }
    m_pathList = std::move(kept);
    m_fileList->setUpdatesEnabled(false);
    m_fileList->clear();
    for (const std::string& path : m_pathList) {
        m_fileList->addItem(MakeEntry(path));
    }
    m_fileList->setUpdatesEnabled(true);
    SetCurSel(keptSelection);
}

void CFileCipherDlg::ShowError(const std::string& text, const std::string& reason) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromLocal8Bit(text),
                    QMessageBox::Ok, this);
    if (!reason.empty()) {
        box.setInformativeText(QString::fromLocal8Bit(reason));
    }
    // The arrow over the box, the wait cursor again once it is answered.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}

bool CFileCipherDlg::ConfirmOverwrite(const std::string& output) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Warning"),
                    QString::fromLocal8Bit(OverwriteQuestionText(output)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    return answer == QMessageBox::Yes;  // a box ended any other way keeps the file
}

void CFileCipherDlg::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CFileCipherDlg::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}
