#include "FileCipherDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "AboutDlg.h"
#include "EnablingRule.h"
#include "FileTitle.h"
#include "IconLoader.h"
#include "ScreenPlacement.h"
#include "batch/BatchMessages.h"
#include "res/Resource.h"
#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"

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

}  // namespace

CFileCipherDlg::CFileCipherDlg(QWidget* parent)
    : CTemplateDialog(IDD_MAIN, parent), m_hIcon(LoadIconResource(IDR_MAINFRAME)) {}

CFileCipherDlg::~CFileCipherDlg() = default;

void CFileCipherDlg::ConnectMessageMap() {
    // In the order of the message map; the window menu, destruction and painting have no
    // signal of their own (see done() and showEvent()).
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_EXIT)), &QPushButton::clicked, this,
            &CFileCipherDlg::OnExit);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_ADD_FILES)), &QPushButton::clicked, this,
            &CFileCipherDlg::OnAddFiles);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_RUN)), &QPushButton::clicked, this,
            &CFileCipherDlg::OnRun);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_REMOVE_FILE)), &QPushButton::clicked, this,
            &CFileCipherDlg::OnRemoveFile);
    connect(static_cast<QListWidget*>(GetDlgItem(IDC_FILE_LIST)),
            &QListWidget::itemSelectionChanged, this, &CFileCipherDlg::UpdateControls);
    connect(static_cast<QLineEdit*>(GetDlgItem(IDC_PASSWORD)), &QLineEdit::textChanged, this,
            &CFileCipherDlg::UpdateControls);
    connect(static_cast<QLineEdit*>(GetDlgItem(IDC_VERIFY)), &QLineEdit::textChanged, this,
            &CFileCipherDlg::UpdateControls);
}

bool CFileCipherDlg::OnInitDialog() {
    CSettingsKey key(kSettingsSubKey);  // held until the initialisation returns
    CTemplateDialog::OnInitDialog();
    if (QMenu* menu = GetSystemMenu()) {
        const std::string about = LoadString(IDS_ABOUTBOX);
        if (!about.empty()) {
            menu->addSeparator();
            AppendMenu(menu, IDM_ABOUTBOX, QString::fromLocal8Bit(about));
        }
    }
    setWindowIcon(m_hIcon);  // the big and the small icon alike
    m_fileList = static_cast<QListWidget*>(GetDlgItem(IDC_FILE_LIST));
    m_pathList = std::make_unique<std::vector<std::string>>();
    setAcceptDrops(true);

    // Any stored number but 0 shows the box checked.
    const SWindowSettings settings = RestoreSettings(key);
    static_cast<QCheckBox*>(GetDlgItem(IDC_ASK_OVERWRITE))
        ->setChecked(settings.m_nAskOverwrite != 0);
    static_cast<QCheckBox*>(GetDlgItem(IDC_DELETE_SOURCES))
        ->setChecked(settings.m_nDeleteSources != 0);

    if (PlatformKnowsWindowPositions(QGuiApplication::platformName())) {
        PlaceFrame(settings.m_nLeft, settings.m_nTop,
                   DisplayRectFor(settings.m_nLeft, settings.m_nTop));
    }
    return true;
}

void CFileCipherDlg::OnDestroy() {
    CSettingsKey key(kSettingsSubKey);
    SWindowSettings settings;
    const QPoint corner = frameGeometry().topLeft();
    settings.m_nLeft = corner.x();
    settings.m_nTop = corner.y();
    settings.m_nAskOverwrite = IsChecked(IDC_ASK_OVERWRITE) ? 1 : 0;
    settings.m_nDeleteSources = IsChecked(IDC_DELETE_SOURCES) ? 1 : 0;
    SaveSettings(key, settings, isMinimized(),
                 PlatformKnowsWindowPositions(QGuiApplication::platformName()));
}

void CFileCipherDlg::OnSysCommand(unsigned nID) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
        return;
    }
    CTemplateDialog::OnSysCommand(nID);
}

void CFileCipherDlg::showEvent(QShowEvent* event) {
    // Run and Remove file are enabled in the template; the rule first holds when the window
    // is first drawn.
    UpdateControls();
    CTemplateDialog::showEvent(event);
}

std::string CFileCipherDlg::EditText(int id) const {
    const auto* edit = static_cast<const QLineEdit*>(GetDlgItem(id));
    return edit->text().toLocal8Bit().toStdString();
}

bool CFileCipherDlg::IsChecked(int id) const {
    return static_cast<const QCheckBox*>(GetDlgItem(id))->isChecked();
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
    if (m_fileList == nullptr) {
        return;  // before the initialisation there is no list to judge
    }
    const CButtonStates states =
        EnablingRule(static_cast<std::size_t>(m_fileList->count()), EditText(IDC_PASSWORD),
                     EditText(IDC_VERIFY), CurSel() != -1);
    GetDlgItem(IDC_RUN)->setEnabled(states.m_bRun);
    GetDlgItem(IDC_REMOVE_FILE)->setEnabled(states.m_bRemoveFile);
}

void CFileCipherDlg::AppendPath(const std::string& path) {
    m_fileList->addItem(MakeEntry(path));
    m_pathList->push_back(path);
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
    const std::vector<std::string> paths = DroppedPaths(drop);
    m_fileList->setUpdatesEnabled(false);
    for (const std::string& path : paths) {
        AppendPath(path);
    }
    m_fileList->setUpdatesEnabled(true);
    UpdateControls();
}

void CFileCipherDlg::OnExit() {
    DestroyWindow();
}

void CFileCipherDlg::OnAddFiles() {
    const QStringList names = QFileDialog::getOpenFileNames(this, QString(), QDir::currentPath(),
                                                            QStringLiteral("All files (*)"));
    m_fileList->setUpdatesEnabled(false);
    for (const QString& name : names) {
        AppendPath(QFile::encodeName(name).toStdString());
    }
    m_fileList->setUpdatesEnabled(true);
    // The old window caught up at its next paint; here the buttons are right at once.
    UpdateControls();
}

void CFileCipherDlg::OnRun() {
    RunBatch(*this);
}

void CFileCipherDlg::OnRemoveFile() {
    const int selected = CurSel();
    if (selected == -1) {
        return;
    }
    delete m_fileList->takeItem(selected);
    m_pathList->erase(m_pathList->begin() + selected);
    const int count = m_fileList->count();
    SetCurSel(selected < count ? selected : selected - 1);
    UpdateControls();
}

std::string CFileCipherDlg::PasswordText() const {
    return EditText(IDC_PASSWORD);
}

std::string CFileCipherDlg::VerifyText() const {
    return EditText(IDC_VERIFY);
}

bool CFileCipherDlg::AskOverwrite() const {
    return IsChecked(IDC_ASK_OVERWRITE);
}

bool CFileCipherDlg::DeleteSources() const {
    return IsChecked(IDC_DELETE_SOURCES);
}

std::size_t CFileCipherDlg::EntryCount() const {
    return static_cast<std::size_t>(m_fileList->count());
}

std::string CFileCipherDlg::PathAt(std::size_t index) const {
    return (*m_pathList)[index];
}

void CFileCipherDlg::RemoveEntries(const std::vector<std::size_t>& ascending) {
    if (ascending.empty()) {
        return;
    }
    // One pass over both lists, however many entries go: the list box is rebuilt from the
    // paths that stay, so entry i shows path i afterwards as before.
    const int selected = CurSel();
    int keptSelection = -1;
    std::vector<std::string> kept;
    kept.reserve(m_pathList->size() - ascending.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_pathList->size(); ++i) {
        if (next < ascending.size() && ascending[next] == i) {
            ++next;
            continue;
        }
        if (static_cast<int>(i) == selected) {
            keptSelection = static_cast<int>(kept.size());
        }
        kept.push_back(std::move((*m_pathList)[i]));
    }
    *m_pathList = std::move(kept);
    m_fileList->setUpdatesEnabled(false);
    m_fileList->clear();
    for (const std::string& path : *m_pathList) {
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
    return answer != QMessageBox::No;
}

void CFileCipherDlg::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CFileCipherDlg::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}
