#pragma once

#include "imaging/picture.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>

namespace mirelo::imaging {

// A box on a window that holds one picture and shows it whole, scaled to fit its area with its
// aspect ratio kept. It offers the picture operations that the windows use: load a file, read a
// file's information, resize, select an area and copy it, take a picture, and write the held
// picture as a TGA file. Each operation records its error number, which lastError() reports.
class ImageBox : public QFrame
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget *parent = nullptr);

    // Pictures loaded into this box may be decoded at a reduced scale, but never smaller than
    // this size; an empty size (the default) decodes every pixel.
    void setDecodeHint(QSize atLeast);

    // Loads and shows the picture at path. On failure the box keeps what it held.
    Status loadPicture(const QString &path);
    Result<FileInformation> fileInformation(const QString &path);
    int lastError() const { return m_lastError; }

    Status resizePicture(QSize size);
    void selectArea(const QRect &area);
    QRect selectedArea() const { return m_selection; }
    Result<Picture> copySelection();
    void takePicture(const Picture &picture);
    // Takes the picture with its pixels for display (picture.toImage()), made beforehand off
    // the GUI thread, so that showing it never waits for the imaging library.
    void takePicture(const Picture &picture, const QImage &pixels);
    // Shows a quick draft of the picture to come (at the shown shape, about the box's size in
    // device pixels) in place of the picture, until the next picture is taken.
    void showDraft(const QImage &draft);
    bool showsDraft() const { return !m_draft.isNull(); }
    void clearPicture();
    void setOutputPath(const QString &path) { m_outputPath = path; }
    QString outputPath() const { return m_outputPath; }

    const Picture &picture() const { return m_picture; }

    // Shows the picture stretched to this shape, as a screen of that shape shows a picture that
    // covers it; an empty shape (the default) shows the picture at its own.
    void setShownShape(QSize shape);
    QSize shownShape() const { return m_shownShape; }
    // Where the picture stands in the box; empty without a picture.
    QRect shownArea() const;

    // A picture laid over the shown one, scaled to the same area: a view only, never part of
    // picture(). Transparent where it shows nothing; a null image (the default) lays nothing.
    void setOverlay(const QImage &overlay);
    const QImage &overlay() const { return m_overlay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    template<typename T>
    T recorded(T result);
    void pictureChanged();

    Picture m_picture;
    QImage m_pixels; // of m_picture, made when first needed
    QImage m_draft;
    QSize m_decodeHint;
    QSize m_shownShape;
    QRect m_selection;
    QString m_outputPath;
    QPixmap m_scaled;
    QImage m_overlay;
    QPixmap m_scaledOverlay;
    int m_lastError = 0;
};

} // namespace mirelo::imaging
