<?xml version="1.0" encoding="UTF-8"?>
<!-- The web preview of a court-form request: the clean copy as a readable HTML
     page. Groups nest as framed boxes, every text element is one row of a name
     and its value, attributes are shown beside their element's name. Names are
     the elements' own names with their words set apart. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"
              doctype-system="about:legacy-compat"/>

  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖŐÚÜŰ'"/>

  <xsl:template match="/">
    <html lang="hu">
      <head>
        <title><xsl:call-template name="words"><xsl:with-param name="name" select="local-name(*/*[1])"/></xsl:call-template></title>
        <style>
          body { font-family: Arial, "Liberation Sans", sans-serif; font-size: 10pt; margin: 1.5em; color: #000; background: #fff; }
          h1 { font-size: 15pt; border-bottom: 2px solid #375a7f; padding-bottom: .2em; color: #375a7f; }
          .group { border: 1px solid #b8c4d0; margin: .4em 0 .4em .6em; padding: .2em .6em .4em .6em; }
          .group > .caption { font-weight: bold; color: #375a7f; margin-bottom: .2em; }
          .deleted { background: #f4f4f4; color: #777; }
          .deleted > .caption::after { content: " (törölve)"; font-weight: normal; }
          .row { display: flex; padding: .1em 0; border-bottom: 1px dotted #dde3ea; }
          .name { width: 16em; flex: none; color: #444; }
          .value { font-weight: bold; white-space: pre-wrap; }
          .attributes { font-weight: normal; color: #666; }
          .comment { color: #888; font-style: italic; margin: .2em 0; }
        </style>
      </head>
      <body>
        <xsl:apply-templates select="comment()"/>
        <xsl:apply-templates select="*"/>
      </body>
    </html>
  </xsl:template>

  <!-- The document element: the request's kind as the heading. -->
  <xsl:template match="/*" priority="2">
    <xsl:for-each select="*">
      <h1>
        <xsl:call-template name="words"><xsl:with-param name="name" select="local-name()"/></xsl:call-template>
        <xsl:call-template name="attributes"/>
      </h1>
      <xsl:apply-templates select="node()"/>
    </xsl:for-each>
  </xsl:template>

  <!-- A group: an element holding elements. -->
  <xsl:template match="*[*]">
    <div class="group">
      <xsl:if test="@*[local-name() = 'Törölve'] = 'true'">
        <xsl:attribute name="class">group deleted</xsl:attribute>
      </xsl:if>
      <div class="caption">
        <xsl:call-template name="words"><xsl:with-param name="name" select="local-name()"/></xsl:call-template>
        <xsl:call-template name="attributes"/>
      </div>
      <xsl:apply-templates select="node()"/>
    </div>
  </xsl:template>

  <!-- A text element: one row. -->
  <xsl:template match="*">
    <div class="row">
      <span class="name">
        <xsl:call-template name="words"><xsl:with-param name="name" select="local-name()"/></xsl:call-template>
        <xsl:call-template name="attributes"/>
      </span>
      <span class="value"><xsl:value-of select="."/></span>
    </div>
  </xsl:template>

  <xsl:template match="comment()">
    <div class="comment"><xsl:value-of select="."/></div>
  </xsl:template>

  <xsl:template match="text()"/>

  <!-- The element's own attributes (not the schema's), as "(name: value, ...)". -->
  <xsl:template name="attributes">
    <xsl:variable name="own" select="@*[namespace-uri() = '' and local-name() != 'Törölve']"/>
    <xsl:if test="$own">
      <span class="attributes">
        <xsl:text> (</xsl:text>
        <xsl:for-each select="$own">
          <xsl:if test="position() &gt; 1"><xsl:text>, </xsl:text></xsl:if>
          <xsl:call-template name="words"><xsl:with-param name="name" select="local-name()"/></xsl:call-template>
          <xsl:text>: </xsl:text>
          <xsl:value-of select="."/>
        </xsl:for-each>
        <xsl:text>)</xsl:text>
      </span>
    </xsl:if>
  </xsl:template>

  <!-- "CégbejegyzésiKérelem" as "Cégbejegyzési kérelem", "E_mail" as "E mail". -->
  <xsl:template name="words">
    <xsl:param name="name"/>
    <xsl:param name="first" select="true()"/>
    <xsl:if test="string-length($name) &gt; 0">
      <xsl:variable name="c" select="substring($name, 1, 1)"/>
      <xsl:variable name="next" select="substring($name, 2, 1)"/>
      <xsl:choose>
        <xsl:when test="$c = '_'"><xsl:text> </xsl:text></xsl:when>
        <xsl:when test="not($first) and contains($upper, $c) and $next != '' and not(contains($upper, $next))">
          <xsl:text> </xsl:text>
          <xsl:value-of select="translate($c, $upper, 'abcdefghijklmnopqrstuvwxyzáéíóöőúüű')"/>
        </xsl:when>
        <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
      </xsl:choose>
      <xsl:call-template name="words">
        <xsl:with-param name="name" select="substring($name, 2)"/>
        <xsl:with-param name="first" select="false()"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
