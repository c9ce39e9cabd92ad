// The video window over a media player and a video widget.

#include "platform/media/VideoWindow.h"
#include "platform/ui/WindowBridge.h"

#include "platform/media/MediaDevice.h"

#include <QVBoxLayout>
#include <QWidget>

#ifdef HOMELEX_HAVE_MULTIMEDIA
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWindow>
#endif

namespace platform {

#ifdef HOMELEX_HAVE_MULTIMEDIA
namespace {

// Qt Multimedia decodes with GStreamer unless told otherwise; without the
// GStreamer plugins that demultiplex and convert video, which the
// program's packages do not bring, that backend cannot build its pipeline
// and crashes as the clip opens. Its FFmpeg backend, part of the same
// package, needs only the FFmpeg libraries it is linked with: it is chosen
// before the first player is made, unless the user named a backend.
void chooseDecodingBackend()
{
    static const bool chosen = [] {
        if (qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            return true;
        const QString plugin =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia/libffmpegmediaplugin.so");
        if (QFileInfo::exists(plugin))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        return true;
    }();
    (void)chosen;
}

// The clip plays in a window of its own inside the frame: neither the
// keyboard focus nor the activation go to it, so that the screen that plays
// it keeps the keys (and the next click is not spent on taking them back).
void keepFocusOutOf(QWidget* frame)
{
    frame->setFocusPolicy(Qt::NoFocus);
    for (QWidget* inside : frame->findChildren<QWidget*>())
        inside->setFocusPolicy(Qt::NoFocus);
    QPointer<QWidget> previous = QApplication::focusWidget();
    QObject::connect(qApp, &QApplication::focusChanged, frame, [frame, previous](QWidget*, QWidget* now) {
        if (now && previous && (now == frame || frame->isAncestorOf(now)))
            previous->setFocus();
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, frame, [frame, previous](QWindow* window) {
        QWidget* top = frame->window();
        QWindow* own = top ? top->windowHandle() : nullptr;
        if (!window || !own || window == own || !previous)
            return;
        for (QWindow* ancestor = window->parent(); ancestor; ancestor = ancestor->parent()) {
            if (ancestor == own) {
                // Once: it takes no focus any more.
                window->setFlag(Qt::WindowDoesNotAcceptFocus, true);
                own->requestActivate();
                previous->setFocus();
                return;
            }
        }
    });
}

} // namespace
#endif

struct VideoWindow::Parts {
#ifdef HOMELEX_HAVE_MULTIMEDIA
    QMediaPlayer* player = nullptr;
    QVideoWidget* video = nullptr;
#endif
    bool open = false;
};

VideoWindow::VideoWindow() : m_parts(std::make_unique<Parts>()) {}

VideoWindow::~VideoWindow()
{
    closeClip();
}

bool VideoWindow::open(Window* parent, Point topLeft, const std::filesystem::path& clip, int videoDevice)
{
    closeClip();
    std::error_code error;
    if (!std::filesystem::is_regular_file(clip, error))
        return false;
    if (videoDevice == 0 || MediaDevice::typeOf(videoDevice) != "AVIVIDEO" || !parent || !widgetOf(*parent))
        return false;
#ifdef HOMELEX_HAVE_MULTIMEDIA
    chooseDecodingBackend();
    auto* frame = new QWidget(widgetOf(*parent));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    m_parts->video = new QVideoWidget(frame);
    layout->addWidget(m_parts->video);
    m_parts->player = new QMediaPlayer(frame);
    m_parts->player->setVideoOutput(m_parts->video);
    m_parts->player->setSource(QUrl::fromLocalFile(QString::fromStdString(clip.string())));
    if (m_parts->player->error() != QMediaPlayer::NoError) {
        delete frame;
        m_parts->player = nullptr;
        m_parts->video = nullptr;
        return false;
    }
    frame->move(topLeft.x, topLeft.y);
    // The window takes the clip's size, with its one-pixel border, once the
    // first frame tells it; until then the common size of the clips. The
    // sink tells it while it holds its own lock (also from the decoder's
    // thread): the size is read afterwards, in this thread.
    frame->resize(320, 240);
    if (QVideoSink* sink = m_parts->video->videoSink())
        QObject::connect(
            sink, &QVideoSink::videoSizeChanged, frame,
            [frame, sink] {
                const QSize size = sink->videoSize();
                if (size.isValid() && !size.isEmpty())
                    frame->resize(size.width() + 2, size.height() + 2);
            },
            Qt::QueuedConnection);
    attachWidget(*this, frame, parent);
    keepFocusOutOf(frame);
    m_parts->open = true;
    show();
    return true;
#else
    (void)topLeft;
    return false;
#endif
}

bool VideoWindow::isOpen() const
{
    return m_parts->open && exists();
}

void VideoWindow::play()
{
    if (!isOpen())
        return;
    show();
#ifdef HOMELEX_HAVE_MULTIMEDIA
    m_parts->player->play();
#endif
}

void VideoWindow::stop()
{
    if (!isOpen())
        return;
#ifdef HOMELEX_HAVE_MULTIMEDIA
    m_parts->player->pause();
#endif
}

bool VideoWindow::isPlaying() const
{
#ifdef HOMELEX_HAVE_MULTIMEDIA
    return isOpen() && m_parts->player->playbackState() == QMediaPlayer::PlayingState;
#else
    return false;
#endif
}

void VideoWindow::closeClip()
{
    if (!m_parts)
        return;
#ifdef HOMELEX_HAVE_MULTIMEDIA
    if (m_parts->player)
        m_parts->player->stop();
    m_parts->player = nullptr;
    m_parts->video = nullptr;
#endif
    m_parts->open = false;
    destroy();
}

} // namespace platform
