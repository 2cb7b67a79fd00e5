/*
 * Builds one icon from the images FindIconImages gives for an id, each at its square size.
 */
#include "IconLoader.h"

#include "res/IconResource.h"

QIcon LoadIconResource(int id) {
    QIcon icon;
    for (const CIconImage& image : FindIconImages(id)) {
        icon.addFile(QStringLiteral(":/icons/") + QString::fromUtf8(image.m_pszFile),
                     QSize(image.m_nSize, image.m_nSize));
    }
    return icon;
}
