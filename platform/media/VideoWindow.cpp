// The video window over a media player and a video widget.

#include "platform/media/VideoWindow.h"

#include "platform/media/MediaDevice.h"

#include <QVBoxLayout>
#include <QWidget>

#ifdef HOMELEX_HAVE_MULTIMEDIA
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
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
    if (videoDevice == 0 || MediaDevice::typeOf(videoDevice) != "AVIVIDEO" || !parent || !parent->widget())
        return false;
#ifdef HOMELEX_HAVE_MULTIMEDIA
    chooseDecodingBackend();
    auto* frame = new QWidget(parent->widget());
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
    frame->resize(320, 240);
    attachWidget(frame, parent);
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
