// Loading a picture into the window: a file, the background whose tile it is, a picture pasted or
// dropped; each read and framed on the worker for the game found.
#include "background/tileset.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/imagebox.h"
#include "dialogs/messagebox.h"
#include "dialogs/placement.h"
#include "dialogs/startfolder.h"
#include "dialogs/workrunner.h"
#include "errormessage.h"
#include "fillareadrag.h"
#include "form1.h"
#include "foundgames.h"
#include "framingchoices.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "gameview/gameview.h"
#include "gameview/tilegrid.h"
#include "offeredpicture.h"
#include "questions.h"
#include "settings/settings.h"
#include "windowjobs.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <type_traits>
#include <variant>

namespace mirelo {

void Form1::openPicture(const QString &path, Whole whole)
{
    startLoading(jobs::Source{path, whole == Whole::TileSet, {}});
}

void Form1::pastePicture()
{
    if (takeOffered(QGuiApplication::clipboard()->mimeData()))
        return;
    Message message;
    message.name = QStringLiteral("pasteMessage");
    message.text = tr("The clipboard holds no picture. Copy a picture, or a picture file, first.");
    showMessage(this, message);
}

QString Form1::pictureName() const
{
    return m_source.isPasted() ? m_source.pasted.name : m_source.path;
}

void Form1::startLoading(const jobs::Source &source)
{
    // A new picture is shown whole at first, its largest part of the screen's shape centred.
    framing::Frame chosen = frame();
    chosen.focus = QPointF(0.5, 0.5);
    chosen.zoom = framing::kMinZoom;
    const QSize display = m_Xpress1->contentsRect().size() * m_Xpress1->devicePixelRatioF();
    // The game may have changed since: it is looked for again, and the worker waits for it.
    m_games->search();
    const QFuture<game::Search> search = m_games->future();
    const QString saved = Settings().saveFolder();
    const backup::SaveChoice choice{m_choices->hdSize()};
    const bool started = m_work->start<jobs::Loaded>(
            [source, chosen, display, search, saved, choice](imaging::Progress &) {
                const std::optional<game::Installation> target = jobs::targetGame(saved, search.result());
                jobs::Loaded loaded = jobs::load(source, chosen, display, game::viewOf(target), choice);
                loaded.target = target;
                return loaded;
            },
            [this, source](jobs::Loaded loaded) {
                m_doing.loading = false;
                m_display->setTarget(loaded.target);
                showGameLayout(m_display->targetView());
                const auto &framed = *loaded.framed.picture;
                if (!framed) {
                    workChanged();
                    if (framed.error().code() != ErrorCode::Cancelled)
                        showError(this, framed.error());
                    return;
                }
                m_source = source;
                m_wholeSize = loaded.whole;
                m_choices->setFocusPoint(loaded.framed.frame.focus);
                m_choices->setZoom(loaded.framed.frame.zoom);
                m_display->take(loaded.decoded, loaded.working, loaded.framed);
                refineDecoded(loaded.framed.frame);
                // Choices changed while the picture was read are framed now.
                if (!m_display->showsChosen(loaded.framed.frame))
                    showChosen();
                workChanged();
                showNote();
                questions::showLoadWarnings(this, m_display->decoded().warnings());
            });
    if (!started)
        return;
    m_doing.loading = true;
    m_display->cancelPendingFrame();
    m_display->cancelRefine();
    workChanged();
}

void Form1::refineDecoded(const framing::Frame &shown)
{
    // The load decoded for the frame chosen only, as the exporter does, so that it shows soonest.
    if (!jobs::needsFiner(m_source, m_display->decoded().size(), m_wholeSize))
        return;
    m_display->refine([source = m_source] { return jobs::decodeFiner(source); }, shown);
}

bool Form1::takeOffered(const QMimeData *data)
{
    const OfferedPicture offered = offeredPicture(data);
    switch (offered.kind) {
    case OfferedPicture::Kind::Nothing:
        return false;
    case OfferedPicture::Kind::WebAddress: {
        const QUrl address = offered.address;
        QMetaObject::invokeMethod(
                this,
                [this, address] {
                    Message message;
                    message.name = QStringLiteral("webAddressMessage");
                    message.quotedNamesWhole = true;
                    //: %1 is the web address of the picture that was dropped
                    message.text = tr("Mirelo reads only pictures on this computer and downloads nothing: "
                                      "\"%1\" is on the web. Save the picture from the browser first, then "
                                      "load it or drop the file.")
                                           .arg(address.toDisplayString());
                    showMessage(this, message);
                },
                Qt::QueuedConnection);
        return true;
    }
    case OfferedPicture::Kind::File:
    case OfferedPicture::Kind::Bytes:
        break;
    }
    const jobs::Source source =
            offered.kind == OfferedPicture::Kind::File
                    ? jobs::Source{offered.path, false, {}}
                    : jobs::Source{QString(), false, {offered.bytes, tr("Pasted picture")}};
    // Loaded once the paste or the drop has ended, so that the program the picture came from is
    // not held up by a long load or by an error message waiting for an answer.
    QMetaObject::invokeMethod(
            this, [this, source] { startLoading(source); }, Qt::QueuedConnection);
    return true;
}

} // namespace mirelo
