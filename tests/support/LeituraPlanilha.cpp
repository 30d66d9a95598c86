#include "support/LeituraPlanilha.h"

#include <QProcess>
#include <QtGlobal>

namespace teste {

QStringList leComXlrd(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, xlrd\n"
                            "b = xlrd.open_workbook(sys.argv[1])\n"
                            "s = b.sheet_by_index(0)\n"
                            "for r in range(s.nrows):\n"
                            "  cs = []\n"
                            "  for c in s.row(r):\n"
                            "    if c.ctype == xlrd.XL_CELL_DATE:\n"
                            "      y, m, d, *_ = xlrd.xldate_as_tuple(c.value, b.datemode); cs.append('D%04d-%02d-%02d' % (y, m, d))\n"
                            "    elif c.ctype == xlrd.XL_CELL_NUMBER: cs.append('N%g' % c.value)\n"
                            "    elif c.ctype == xlrd.XL_CELL_TEXT: cs.append('T' + c.value)\n"
                            "    else: cs.append('')\n"
                            "  sys.stdout.buffer.write((';'.join(cs) + '\\n').encode('utf-8'))\n"),
             arquivo});
    p.waitForFinished(30000);
    if (p.exitCode() != 0) qWarning("%s", p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace teste
